/*
 * Sends failures to the crash reporter and, for named events, to analytics as well. Both async
 * forms share report(), which adds the breadcrumb, fills in the event's error type, message and
 * stack trace, and awaits the event id. The noexcept forms wrap the async task in runUnobserved(),
 * which catches and logs a failure of the report itself so it never reaches the caller. A throw
 * while starting the task is caught and logged separately.
 */
#include "kestrix_core/common/capture_exception.h"

#include <QStringList>

#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/failed_report_log.h"
#include "kestrix_core/common/sentry_log.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"

namespace kestrix::core {
namespace {

using platform::CrashEvent;
using platform::CrashReporter;

// Breadcrumb, then the event; answers the event identifier.
QCoro::Task<QString> report(std::exception_ptr error, std::optional<QString> breadcrumb,
                            QString stackTrace, CrashEvent event) {
  const std::shared_ptr<CrashReporter> reporter = platform::activeCrashReporter();
  // With no reporter the breadcrumb is skipped as well, and the empty id comes back at once.
  if (!reporter) co_return CrashReporter::emptyEventId();
  co_await reporter->addBreadcrumb(std::move(breadcrumb));
  const ErrorDescription description = describeError(error);
  event.errorType = description.type;
  event.message = description.message;
  event.stackTrace = std::move(stackTrace);
  co_return co_await reporter->captureException(std::move(event));
}

nlohmann::ordered_json mirrorProperties(const QString& eventId, const nlohmann::ordered_json& props) {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  // sentryEventId is set first, so a key of the same name in props overwrites its value while it
  // keeps the first position in the ordered object.
  properties["sentryEventId"] = eventId.toStdString();
  if (props.is_object()) {
    for (const auto& [key, value] : props.items()) properties[key] = value;
  } else if (!props.is_null()) {
    qCWarning(lcSentry) << "Analytics properties that are not an object are left out";
  }
  return properties;
}

// Runs the report of `error` (under the caller's `label`, when given) that nobody waits for;
// its failure ends here, logged with the reported error.
QCoro::Task<> runUnobserved(QCoro::Task<> task, std::exception_ptr error,
                            std::optional<QString> label) {
  try {
    co_await std::move(task);
  } catch (...) {
    const ErrorDescription reported = describeError(error);
    QStringList parts;
    // The parts are joined with ": ", so label "sync" and a WebException with text "timeout" give
    // "sync: kestrix::core::WebException: timeout".
    if (label && !label->isEmpty()) parts.append(*label);
    parts.append(reported.type);
    if (!reported.message.isEmpty()) parts.append(reported.message);
    // current_exception() is the failure of the report itself, not `error`, the failure being
    // reported.
    logFailedReport(lcSentry, std::current_exception(), parts.join(QStringLiteral(": ")));
  }
}

}  // namespace

QCoro::Task<> captureExceptionAsync(std::exception_ptr error, std::optional<QString> message,
                                    QString stackTrace) {
  CrashEvent event;
  event.tags.insert(QStringLiteral("exceptionTag"), QString());
  const QString eventId =
      co_await report(error, std::move(message), std::move(stackTrace), std::move(event));
  qCInfo(lcSentry).noquote() << "eventId" << eventId;
}

QCoro::Task<> captureExceptionWithEventAsync(std::exception_ptr error, QString eventName,
                                             nlohmann::ordered_json props, QString stackTrace) {
  CrashEvent event;
  event.tags.insert(QStringLiteral("eventName"), eventName);
  event.hint.insert(QStringLiteral("eventName"), eventName);
  const QString eventId = co_await report(error, eventName, std::move(stackTrace), std::move(event));
  // Analytics is sent even when no reporter was active; the properties then carry the empty event
  // id.
  if (!platform::trackEvent(eventName, mirrorProperties(eventId, props))) {
    qCWarning(lcSentry).noquote() << "No analytics service for" << eventName;
  }
}

void captureException(std::exception_ptr error, std::optional<QString> message,
                      QString stackTrace) noexcept {
  try {
    // `message` is copied rather than moved, because runUnobserved needs it again as the log
    // label.
    runUnobserved(captureExceptionAsync(error, message, std::move(stackTrace)), error, message);
  } catch (...) {
    qCWarning(lcSentry) << "Crash report could not start";
  }
}

void captureExceptionWithEvent(std::exception_ptr error, QString eventName,
                               nlohmann::ordered_json props, QString stackTrace) noexcept {
  try {
    // `eventName` is copied for the same reason: it becomes the label if the report fails.
    runUnobserved(
        captureExceptionWithEventAsync(error, eventName, std::move(props), std::move(stackTrace)),
        error, eventName);
  } catch (...) {
    qCWarning(lcSentry) << "Crash report could not start";
  }
}

}  // namespace kestrix::core
