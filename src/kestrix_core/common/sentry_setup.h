#pragma once

#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/crash/crash_reporter_options.h"

namespace kestrix::core {

// The options both starts use: the project key address (DSN) from the build setting
// KESTRIX_CRASH_REPORTER_DSN; nothing else is set.
void initOptions(platform::CrashReporterOptions& options);

// Early start of the active crash reporter, then the global tag "sessionId". A failure
// (no reporter installed, the start fails) is logged and swallowed: start-up goes on
// without crash reporting.
QCoro::Task<> initSentry();

// The start with the app: starts the active crash reporter again (a fresh scope), routes
// failures of detached tasks to captureException() (all but a CheckNotDoneException, which
// the check reported where it failed), runs `appRunner` (which starts the
// widget tree), then tags the scope with "sessionId" and "eventlineId" (the analytics
// anonymous identifier). Catches nothing: a missing reporter or analytics service, a
// failed start and a throwing runner reach the caller.
QCoro::Task<> initSentryApp(std::function<void()> appRunner);

}  // namespace kestrix::core
