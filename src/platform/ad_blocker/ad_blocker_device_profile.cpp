/*
 * Reads the content-blocker switch out of a device-profile JSON object.
 */
#include "platform/ad_blocker/ad_blocker_device_profile.h"

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {

AdBlockerDeviceProfile AdBlockerDeviceProfile::fromJson(const QJsonObject& profile) {
  const auto key = QStringLiteral("adBlockerExtensionEnabled");
  // A missing key gives the default, false. A present key must hold a JSON boolean, else
  // DeviceProfileError is thrown naming the key.
  if (!profile.contains(key)) return {};
  const QJsonValue value = profile.value(key);
  if (!value.isBool()) throw DeviceProfileError(key, QStringLiteral("is not true or false"));
  return {value.toBool()};
}

}  // namespace kestrix::platform
