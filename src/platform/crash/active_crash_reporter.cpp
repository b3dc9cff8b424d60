/*
 * Holds the process-wide crash reporter in a function-local static, built on first use. Installing
 * replaces it; activeCrashReporter hands out a shared copy, so a caller keeps its reporter alive
 * even after another is installed.
 */
#include "platform/crash/active_crash_reporter.h"

namespace kestrix::platform {
namespace {

std::shared_ptr<CrashReporter>& slot() {
  static std::shared_ptr<CrashReporter> reporter;
  return reporter;
}

}  // namespace

void installCrashReporter(std::shared_ptr<CrashReporter> reporter) { slot() = std::move(reporter); }

std::shared_ptr<CrashReporter> activeCrashReporter() { return slot(); }

}  // namespace kestrix::platform
