#pragma once

#include <QString>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::core {

// Reporting failures to the active crash reporter (platform::activeCrashReporter()).
// Each report adds a breadcrumb first, then sends the event; the event names the error's
// type and text (describeError()) and carries `stackTrace` when the caller has one.
// Without an active, started reporter nothing is recorded and the event identifier is
// 32 zeros.

// Breadcrumb `message` (none when absent), then the event with its own tag
// "exceptionTag" = "". Completes once "eventId <id>" is written to the "SENTRY" log.
QCoro::Task<> captureExceptionAsync(std::exception_ptr error,
                                    std::optional<QString> message = std::nullopt,
                                    QString stackTrace = {});

// Breadcrumb `eventName`, then the event with its own tag "eventName" and the hint
// {"eventName": eventName}; then the analytics event `eventName` on the active analytics
// service with the properties "sentryEventId" (the event identifier) followed by `props`
// (a JSON object, or null for none); a "sentryEventId" in `props` replaces the
// identifier in place. Completes once the analytics event is handed over.
QCoro::Task<> captureExceptionWithEventAsync(
    std::exception_ptr error, QString eventName,
    nlohmann::ordered_json props = nlohmann::ordered_json(), QString stackTrace = {});

// Fire-and-forget forms: start the report and return. A failure of the report itself is
// logged, never passed to the caller.
void captureException(std::exception_ptr error, std::optional<QString> message = std::nullopt,
                      QString stackTrace = {}) noexcept;
void captureExceptionWithEvent(std::exception_ptr error, QString eventName,
                               nlohmann::ordered_json props = nlohmann::ordered_json(),
                               QString stackTrace = {}) noexcept;

}  // namespace kestrix::core
