#pragma once

#include <qcoro/qcorotask.h>

#include "platform/device/ios_device_info.h"

namespace kestrix::platform {

// The device-information service: model, hardware identifier and system version.
class DeviceInfoService {
 public:
  virtual ~DeviceInfoService() = default;

  virtual QCoro::Task<IosDeviceInfo> iosInfo() = 0;
};

}  // namespace kestrix::platform
