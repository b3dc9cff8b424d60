/*
 * Passes log lines to the current LogFactory target, filtering debug lines, and turns internal
 * errors into error lines.
 */
#include "analytics/utils/analytics_log.h"

#include "analytics/utils/log_factory.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {

void log(const QString& message, LogFilterKind kind) {
  // The filter applies only to debug lines; warnings and errors always reach the logger.
  if (kind == LogFilterKind::debug && !LogFactory::isDebugEnabled()) return;
  LogFactory::logger().parseLog(LogFactory::buildLog(kind, message));
}

void reportInternalError(std::exception_ptr error) {
  log(QStringLiteral("An internal error occurred: ") + describeException(error),
      LogFilterKind::error);
}

void reportInternalError(const std::exception& error) {
  log(QStringLiteral("An internal error occurred: ") + QString::fromUtf8(error.what()),
      LogFilterKind::error);
}

}  // namespace kestrix::analytics
