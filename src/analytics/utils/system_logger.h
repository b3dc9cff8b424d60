#pragma once

#include "analytics/utils/log_target.h"

namespace kestrix::analytics {

// Writes each line as "Eventline: " and the message to the console, as an error, warning or
// debug line by its kind. Prints only in development builds (without NDEBUG).
class SystemLogger : public LogTarget {
 public:
  void parseLog(const LogMessage& log) override;
};

}  // namespace kestrix::analytics
