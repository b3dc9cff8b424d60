#pragma once

#include <qcoro/qcorotask.h>

#include "platform/device/package_info.h"

namespace kestrix::platform {

// The package-information service: name, identifier and version of the installed app.
class PackageInfoService {
 public:
  virtual ~PackageInfoService() = default;

  virtual QCoro::Task<PackageInfo> packageInfo() = 0;
};

}  // namespace kestrix::platform
