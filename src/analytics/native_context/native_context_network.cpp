/*
 * Encodes the network record as a three-element list of booleans and decodes it the same way.
 */
#include "analytics/native_context/native_context_network.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

platform::EncodableList NativeContextNetwork::toList() const {
  return {nativeValue(cellular), nativeValue(wifi), nativeValue(unused)};
}

NativeContextNetwork NativeContextNetwork::fromList(const platform::EncodableList& list) {
  requireListSize(list, 3, "NativeContextNetwork");
  // Each of the three elements is read as a boolean, the third one included.
  return NativeContextNetwork{nativeBool(list, 0), nativeBool(list, 1), nativeBool(list, 2)};
}

}  // namespace kestrix::analytics
