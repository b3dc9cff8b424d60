/*
 * Assembles the production sources: package and device services over the same active device
 * profile, a new network HTTP client, and geo settings read from application settings.
 */
#include "kestrix_core/device/hardware_sources.h"

#include "platform/device/active_device_profile.h"
#include "platform/device/profile_device_info_service.h"
#include "platform/device/profile_package_info_service.h"
#include "platform/http/network_http_client.h"

namespace kestrix::core {

HardwareSources HardwareSources::fromSettings() {
  // Read before any service is made, so if reading the profile throws, nothing is built.
  const platform::DeviceProfile& profile = platform::activeDeviceProfile();
  return {
      .packageInfo = std::make_shared<platform::ProfilePackageInfoService>(profile),
      .deviceInfo = std::make_shared<platform::ProfileDeviceInfoService>(profile),
      .http = std::make_shared<platform::NetworkHttpClient>(),
      .geo = GeoServiceSettings::fromSettings(),
  };
}

}  // namespace kestrix::core
