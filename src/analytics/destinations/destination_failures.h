#pragma once

#include <QString>
#include <exception>

#include <qcoro/qcorotask.h>

namespace kestrix::analytics {

// Logs a failure of an outside service inside a destination as the warning
// "<what> failed: <error>" in the category "analytics.destinations". Never throws.
void logDestinationFailure(const QString& what, std::exception_ptr failure);

// Runs a destination's work that nobody awaits; its failure is logged
// (logDestinationFailure) and goes no further.
void runLoggingFailures(QCoro::Task<> work, const QString& what);

}  // namespace kestrix::analytics
