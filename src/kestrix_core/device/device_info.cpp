/*
 * Builds DeviceInfo from the platform's iOS record and checks the model identifier against a fixed
 * list of always-on-display models.
 */
#include "kestrix_core/device/device_info.h"

#include <QStringList>

namespace kestrix::core {

DeviceInfo DeviceInfo::fromIosInfo(platform::IosDeviceInfo info) {
  DeviceInfo device;
  // systemVersion is read before info is moved into iosInfo; swapping these two lines would read a
  // moved-from value.
  device.osVersion = info.systemVersion;
  device.iosInfo = std::move(info);
  return device;
}

bool DeviceInfo::isIOSAODAvailable() const {
  static const QStringList withAlwaysOnDisplay{
      QStringLiteral("iPhone15,2"), QStringLiteral("iPhone15,3"), QStringLiteral("iPhone16,1"),
      QStringLiteral("iPhone16,2"), QStringLiteral("iPhone17,1"), QStringLiteral("iPhone17,2"),
  };
  return withAlwaysOnDisplay.contains(iosInfo.machine);
}

}  // namespace kestrix::core
