#pragma once

#include "analytics/utils/log_message.h"

namespace kestrix::analytics {

// Where the analytics client's log lines go.
class LogTarget {
 public:
  virtual ~LogTarget() = default;
  virtual void parseLog(const LogMessage& log) = 0;
};

}  // namespace kestrix::analytics
