/*
 * Encodes the device as its nine-element channel list and decodes it back, and can copy a device
 * with a new token.
 */
#include "analytics/native_context/native_context_device.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

NativeContextDevice NativeContextDevice::copyWith(const std::optional<QString>& newToken) const {
  NativeContextDevice copy = *this;
  // The token is overwritten only when one is given, so copyWith(std::nullopt) returns a device
  // equal to this one.
  if (newToken) copy.token = newToken;
  return copy;
}

platform::EncodableList NativeContextDevice::toList() const {
  return {nativeValue(id),
          nativeValue(manufacturer),
          nativeValue(model),
          nativeValue(name),
          nativeValue(type),
          nativeValue(adTrackingEnabled),
          nativeValue(advertisingId),
          nativeValue(trackingStatus),
          nativeValue(token)};
}

NativeContextDevice NativeContextDevice::fromList(const platform::EncodableList& list) {
  // Index 5, adTrackingEnabled, is read as a boolean; the other eight elements are texts.
  requireListSize(list, 9, "NativeContextDevice");
  return NativeContextDevice{nativeText(list, 0), nativeText(list, 1), nativeText(list, 2),
                             nativeText(list, 3), nativeText(list, 4), nativeBool(list, 5),
                             nativeText(list, 6), nativeText(list, 7), nativeText(list, 8)};
}

}  // namespace kestrix::analytics
