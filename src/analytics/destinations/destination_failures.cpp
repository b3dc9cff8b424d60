/*
 * Contains outside-service failures for destinations: awaited work has its exception caught and
 * logged as a warning, and work nobody awaits is detached inside that same wrapper.
 */
#include "analytics/destinations/destination_failures.h"

#include <QLoggingCategory>

#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

Q_LOGGING_CATEGORY(lcDestinations, "analytics.destinations")

}  // namespace

QCoro::Task<> awaitLoggingFailures(QCoro::Task<> work, QString what) {
  std::exception_ptr failure;
  try {
    co_await std::move(work);
  } catch (...) {
    failure = std::current_exception();
  }
  // Nothing is rethrown, so the awaiting caller always completes normally after a failure.
  if (failure) logDestinationFailure(what, failure);
}

void logDestinationFailure(const QString& what, std::exception_ptr failure) {
  qCWarning(lcDestinations).noquote() << what + QStringLiteral(" failed: ") + describeException(failure);
}

void runLoggingFailures(QCoro::Task<> work, const QString& what) {
  // The wrapper is what gets detached, so a failure is logged rather than left inside the detached
  // task.
  detach(awaitLoggingFailures(std::move(work), what), what);
}

}  // namespace kestrix::analytics
