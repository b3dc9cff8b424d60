/*
 * Converts NativeContext to and from the nine-element channel list. Nested records travel as their
 * own lists, and absent ones travel as null.
 */
#include "analytics/native_context/native_context.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {
namespace {

using platform::EncodableList;
using platform::EncodableValue;

// A present record becomes its own list; an absent one becomes a null value.
template <typename Record>
EncodableValue listOrNull(const std::optional<Record>& record) {
  return record ? EncodableValue(record->toList()) : EncodableValue();
}

// When nativeList finds no nested list at index, the result is absent; otherwise Record::fromList
// decodes the list.
template <typename Record>
std::optional<Record> recordAt(const EncodableList& list, qsizetype index) {
  const EncodableList* nested = nativeList(list, index);
  if (!nested) return std::nullopt;
  return Record::fromList(*nested);
}

}  // namespace

NativeContext NativeContext::copyWith(NativeContextDevice newDevice) const {
  NativeContext copy = *this;
  copy.device = std::move(newDevice);
  return copy;
}

// The element order has to match the indices used in fromList, from 0 for app up to 8 for unused.
EncodableList NativeContext::toList() const {
  return {listOrNull(app),     device.toList(),       listOrNull(library),
          nativeValue(locale), listOrNull(network),   listOrNull(os),
          listOrNull(screen),  nativeValue(timezone), nativeValue(unused)};
}

NativeContext NativeContext::fromList(const EncodableList& list) {
  // The size is checked before any of indices 0 to 8 is read.
  requireListSize(list, 9, "NativeContext");
  NativeContext context;
  context.app = recordAt<NativeContextApp>(list, 0);
  // The struct's device is not optional, so an absent device falls back to NativeContextDevice{}.
  context.device = recordAt<NativeContextDevice>(list, 1).value_or(NativeContextDevice{});
  context.library = recordAt<NativeContextLibrary>(list, 2);
  context.locale = nativeText(list, 3);
  context.network = recordAt<NativeContextNetwork>(list, 4);
  context.os = recordAt<NativeContextOS>(list, 5);
  context.screen = recordAt<NativeContextScreen>(list, 6);
  context.timezone = nativeText(list, 7);
  context.unused = nativeText(list, 8);
  return context;
}

}  // namespace kestrix::analytics
