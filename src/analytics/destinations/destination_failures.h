#pragma once

#include <QString>
#include <exception>

#include <qcoro/qcorotask.h>

namespace kestrix::analytics {

// Logs a failure of an outside service inside a destination as the warning
// "<what> failed: <error>" in the category "analytics.destinations". Never throws.
void logDestinationFailure(const QString& what, std::exception_ptr failure);

// Waits for a destination's work; its failure is logged (logDestinationFailure) and goes
// no further.
QCoro::Task<> awaitLoggingFailures(QCoro::Task<> work, QString what);

// Runs a destination's work that nobody awaits, as awaitLoggingFailures() does.
void runLoggingFailures(QCoro::Task<> work, const QString& what);

}  // namespace kestrix::analytics
