#pragma once

#include <QString>
#include <exception>

#include "analytics/utils/log_filter_kind.h"

namespace kestrix::analytics {

// Logs one line of the analytics client. Debug lines are dropped unless debug logging is on
// (LogFactory::setDebugEnabled).
void log(const QString& message, LogFilterKind kind = LogFilterKind::debug);

// Logs "An internal error occurred: " followed by the error's text, as an error line.
void reportInternalError(std::exception_ptr error);
void reportInternalError(const std::exception& error);

}  // namespace kestrix::analytics
