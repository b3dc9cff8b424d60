#pragma once

#include <QString>

namespace kestrix::platform {

// The facts of the installed application.
struct PackageInfo {
  QString appName;
  QString packageName;  // the bundle identifier
  QString version;      // "1.0.0"
  QString buildNumber;
};

}  // namespace kestrix::platform
