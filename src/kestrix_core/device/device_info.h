#pragma once

#include <QString>

#include "platform/device/ios_device_info.h"

namespace kestrix::core {

// The device facts the features read: the OS version and the device record.
struct DeviceInfo {
  QString osVersion;
  platform::IosDeviceInfo iosInfo;

  static DeviceInfo fromIosInfo(platform::IosDeviceInfo info);

  // True for the models with an always-on display (exact identifiers "iPhone15,2",
  // "iPhone15,3", "iPhone16,1", "iPhone16,2", "iPhone17,1", "iPhone17,2").
  bool isIOSAODAvailable() const;
};

}  // namespace kestrix::core
