#include "platform/ad_blocker/ad_blocker_device_profile.h"

#include <stdexcept>

namespace kestrix::platform {

AdBlockerDeviceProfile AdBlockerDeviceProfile::fromJson(const QJsonObject& profile) {
  const auto key = QStringLiteral("adBlockerExtensionEnabled");
  if (!profile.contains(key)) return {};
  const QJsonValue value = profile.value(key);
  if (!value.isBool()) throw std::invalid_argument("\"adBlockerExtensionEnabled\" is true or false");
  return {value.toBool()};
}

}  // namespace kestrix::platform
