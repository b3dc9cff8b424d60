#pragma once

#include <QString>
#include <memory>

#include "analytics/utils/log_message.h"
#include "analytics/utils/log_target.h"

namespace kestrix::analytics {

// The process-wide log target of the analytics client (a SystemLogger unless replaced) and
// whether debug lines reach it (off unless switched on).
class LogFactory {
 public:
  static LogMessage buildLog(LogFilterKind kind, const QString& message);

  static LogTarget& logger();
  // Replaces the log target; nullptr restores the SystemLogger.
  static void setLogger(std::shared_ptr<LogTarget> target);

  static bool isDebugEnabled();
  static void setDebugEnabled(bool enabled);
};

}  // namespace kestrix::analytics
