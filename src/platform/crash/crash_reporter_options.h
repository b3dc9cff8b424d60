#pragma once

#include <QString>

namespace kestrix::platform {

// How the crash reporter is started. Only the project key address is set; everything
// else keeps the reporter's defaults.
struct CrashReporterOptions {
  QString dsn;
};

}  // namespace kestrix::platform
