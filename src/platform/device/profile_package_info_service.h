#pragma once

#include "platform/device/device_profile.h"
#include "platform/device/package_info_service.h"

namespace kestrix::platform {

// The package-information service of the Linux host: answers the app facts of a device
// profile (the build's name and version unless the profile sets others).
class ProfilePackageInfoService final : public PackageInfoService {
 public:
  explicit ProfilePackageInfoService(DeviceProfile profile) : profile_(std::move(profile)) {}

  QCoro::Task<PackageInfo> packageInfo() override;

 private:
  DeviceProfile profile_;
};

}  // namespace kestrix::platform
