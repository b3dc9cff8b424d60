#pragma once

#include "platform/device/device_info_service.h"
#include "platform/device/device_profile.h"

namespace kestrix::platform {

// The device-information service of the Linux host: answers the facts of a device profile.
class ProfileDeviceInfoService final : public DeviceInfoService {
 public:
  explicit ProfileDeviceInfoService(DeviceProfile profile) : profile_(std::move(profile)) {}

  QCoro::Task<IosDeviceInfo> iosInfo() override;

 private:
  DeviceProfile profile_;
};

}  // namespace kestrix::platform
