#pragma once

#include <memory>

#include "kestrix_core/device/geo_service_settings.h"
#include "platform/device/device_info_service.h"
#include "platform/device/package_info_service.h"
#include "platform/http/http_client.h"

namespace kestrix::core {

// What the device facts are built from.
struct HardwareSources {
  std::shared_ptr<platform::PackageInfoService> packageInfo;
  std::shared_ptr<platform::DeviceInfoService> deviceInfo;
  std::shared_ptr<platform::HttpClient> http;
  GeoServiceSettings geo;

  // The services over the active device profile, a network HTTP client and the geo
  // settings. Throws as platform::activeDeviceProfile() when the profile cannot be read.
  static HardwareSources fromSettings();
};

}  // namespace kestrix::core
