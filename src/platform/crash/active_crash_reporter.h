#pragma once

#include <memory>

#include "platform/crash/crash_reporter.h"

namespace kestrix::platform {

// The process-wide crash reporter. The app installs its reporter at start; until then
// activeCrashReporter() answers null and reports go nowhere.
void installCrashReporter(std::shared_ptr<CrashReporter> reporter);
std::shared_ptr<CrashReporter> activeCrashReporter();

}  // namespace kestrix::platform
