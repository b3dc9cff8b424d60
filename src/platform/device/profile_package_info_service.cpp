/*
 * Answers the held profile's app facts as a PackageInfo, with appVersion becoming version.
 */
#include "platform/device/profile_package_info_service.h"

namespace kestrix::platform {

QCoro::Task<PackageInfo> ProfilePackageInfoService::packageInfo() {
  // packageName has no build default, so it is empty unless the profile sets it.
  co_return PackageInfo{
      .appName = profile_.appName,
      .packageName = profile_.packageName,
      .version = profile_.appVersion,
      .buildNumber = profile_.buildNumber,
  };
}

}  // namespace kestrix::platform
