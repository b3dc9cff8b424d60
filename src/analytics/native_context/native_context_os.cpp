/*
 * Encodes the OS record as a two-element list [name, version] and decodes it the same way.
 */
#include "analytics/native_context/native_context_os.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

platform::EncodableList NativeContextOS::toList() const {
  return {nativeValue(name), nativeValue(version)};
}

NativeContextOS NativeContextOS::fromList(const platform::EncodableList& list) {
  requireListSize(list, 2, "NativeContextOS");
  return NativeContextOS{nativeText(list, 0), nativeText(list, 1)};
}

}  // namespace kestrix::analytics
