/*
 * Starts the active crash reporter in two places. initSentry runs early in start-up and logs and
 * swallows any failure. initSentryApp runs with the app and lets every failure through. Both build
 * their options with initOptions, which sets only the DSN. initSentryApp also routes failed
 * detached tasks (all but CheckNotDoneException) to captureException, runs the app, and then tags
 * the scope with the session id and the analytics anonymous id.
 */
#include "kestrix_core/common/sentry_setup.h"

#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/crash_reporter_settings.h"
#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/sentry_log.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/session_id.h"
#include "platform/async/detach.h"
#include "platform/crash/active_crash_reporter.h"

namespace kestrix::core {
namespace {

std::shared_ptr<platform::CrashReporter> requireReporter() {
  auto reporter = platform::activeCrashReporter();
  // A missing reporter is a set-up error: initSentry logs it, while initSentryApp passes it to its
  // caller.
  if (!reporter) throw std::logic_error("No crash reporter installed");
  return reporter;
}

QCoro::Task<> startReporter(platform::CrashReporter& reporter) {
  platform::CrashReporterOptions options;
  initOptions(options);
  co_await reporter.start(std::move(options));
}

QCoro::Task<> initScope() {
  const auto analytics = platform::activeAnalyticsService();
  if (!analytics) throw std::logic_error("No analytics service installed");
  // The anonymous id is awaited before the reporter is looked up, so a failure of either one ends
  // initScope before any tag is set.
  const QString anonymousId = co_await analytics->getAnonymousId();
  const auto reporter = requireReporter();
  reporter->setTag(QStringLiteral("sessionId"), platform::sessionId());
  reporter->setTag(QStringLiteral("eventlineId"), anonymousId);
}

// A check that could not be done was reported by the check itself.
bool reportedWhereItHappened(const std::exception_ptr& error) {
  // Rethrows the stored exception so that catch clauses can test its type; any other type,
  // including one not derived from std::exception, answers false.
  try {
    std::rethrow_exception(error);
  } catch (const CheckNotDoneException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void initOptions(platform::CrashReporterOptions& options) {
  options.dsn = QString::fromUtf8(kCrashReporterDsn);
}

QCoro::Task<> initSentry() {
  try {
    const auto reporter = requireReporter();
    co_await startReporter(*reporter);
    reporter->setTag(QStringLiteral("sessionId"), platform::sessionId());
  } catch (...) {
    const ErrorDescription failure = describeError(std::current_exception());
    qCWarning(lcSentry).noquote() << "Crash reporter start failed:" << failure.type
                                  << failure.message;
  }
}

QCoro::Task<> initSentryApp(std::function<void()> appRunner) {
  co_await startReporter(*requireReporter());
  // Installed before appRunner, so failures of tasks that the app detaches while it starts already
  // reach this handler.
  setDetachedFailureHandler([](std::exception_ptr error, const QString& what) {
    if (!reportedWhereItHappened(error)) captureException(error, what);
  });
  appRunner();
  // Runs after appRunner has returned; a failure here reaches the caller even though the app has
  // already started.
  co_await initScope();
}

}  // namespace kestrix::core
