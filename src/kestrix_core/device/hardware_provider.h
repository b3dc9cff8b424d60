#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device/country_resolver.h"
#include "kestrix_core/device/device_info.h"
#include "platform/device/package_info.h"

namespace kestrix::core {

// The facts about the installed application and the device, gathered once per process,
// with the process's one country resolver.
class HardwareProvider {
 public:
  HardwareProvider(platform::PackageInfo packageInfo, DeviceInfo deviceInfo,
                   std::shared_ptr<CountryResolver> countryResolver)
      : packageInfo_(std::move(packageInfo)),
        deviceInfo_(std::move(deviceInfo)),
        countryResolver_(std::move(countryResolver)) {}

  // The process-wide provider: the first call builds it from HardwareSources::fromSettings(),
  // later calls (also concurrent ones) share that build. A failed build reaches its callers
  // and is not kept: the next call builds again.
  static QCoro::Task<std::shared_ptr<HardwareProvider>> create();

  const QString& appVersion() const { return packageInfo_.version; }
  const DeviceInfo& deviceInfo() const { return deviceInfo_; }
  const platform::PackageInfo& packageInfo() const { return packageInfo_; }
  CountryResolver& countryResolver() const { return *countryResolver_; }

 private:
  platform::PackageInfo packageInfo_;
  DeviceInfo deviceInfo_;
  std::shared_ptr<CountryResolver> countryResolver_;
};

}  // namespace kestrix::core
