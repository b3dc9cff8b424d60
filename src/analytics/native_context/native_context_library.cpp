/*
 * Encodes the library record as a two-element list [name, version] and decodes it the same way.
 */
#include "analytics/native_context/native_context_library.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

platform::EncodableList NativeContextLibrary::toList() const {
  return {nativeValue(name), nativeValue(version)};
}

NativeContextLibrary NativeContextLibrary::fromList(const platform::EncodableList& list) {
  requireListSize(list, 2, "NativeContextLibrary");
  return NativeContextLibrary{nativeText(list, 0), nativeText(list, 1)};
}

}  // namespace kestrix::analytics
