#pragma once

#include <QJsonObject>

namespace kestrix::platform {

// The content-blocker part of the device profile: "adBlockerExtensionEnabled", whether the
// browser's content-blocker extension is switched on in the system settings (false when
// absent). Any other value than a boolean throws std::invalid_argument naming the key.
struct AdBlockerDeviceProfile {
  bool extensionEnabled = false;

  static AdBlockerDeviceProfile fromJson(const QJsonObject& profile);
};

}  // namespace kestrix::platform
