/*
 * Keeps one process-wide optional DeviceProfile: installDeviceProfile() fills it directly, and
 * activeDeviceProfile() fills it on first use from the configured file and returns a reference
 * into it.
 */
#include "platform/device/active_device_profile.h"

#include <optional>

#include "platform/device/device_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::platform {
namespace {

std::optional<DeviceProfile>& slot() {
  static std::optional<DeviceProfile> profile;
  return profile;
}

}  // namespace

void installDeviceProfile(DeviceProfile profile) { slot() = std::move(profile); }

const DeviceProfile& activeDeviceProfile() {
  if (!slot()) {
    const QString path = AppSettings::value(QStringLiteral("device.profileFile"),
                                            QString::fromUtf8(build_settings::deviceProfileFile));
    // An empty path, whether from the setting or the build default, gives the defaults without
    // touching the file system.
    slot() = path.isEmpty() ? DeviceProfile() : DeviceProfile::load(path);
  }
  // The reference stays valid until a later installDeviceProfile() replaces the value.
  return *slot();
}

}  // namespace kestrix::platform
