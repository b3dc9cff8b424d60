/*
 * Keeps the log target and the debug switch in function-local statics, so each is created on first
 * use.
 */
#include "analytics/utils/log_factory.h"

#include "analytics/utils/system_logger.h"

namespace kestrix::analytics {
namespace {

std::shared_ptr<LogTarget>& target() {
  static std::shared_ptr<LogTarget> current = std::make_shared<SystemLogger>();
  return current;
}

bool& debugEnabled() {
  static bool enabled = false;
  return enabled;
}

}  // namespace

LogMessage LogFactory::buildLog(LogFilterKind kind, const QString& message) {
  return LogMessage{kind, message};
}

LogTarget& LogFactory::logger() { return *target(); }

void LogFactory::setLogger(std::shared_ptr<LogTarget> logger) {
  // A null target is replaced at once by a new SystemLogger, so logger() can dereference it
  // without a check.
  target() = logger ? std::move(logger) : std::make_shared<SystemLogger>();
}

bool LogFactory::isDebugEnabled() { return debugEnabled(); }

void LogFactory::setDebugEnabled(bool enabled) { debugEnabled() = enabled; }

}  // namespace kestrix::analytics
