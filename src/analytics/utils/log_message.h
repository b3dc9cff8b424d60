#pragma once

#include <QString>

#include "analytics/utils/log_filter_kind.h"

namespace kestrix::analytics {

// One line of the analytics client's own log.
struct LogMessage {
  LogFilterKind kind = LogFilterKind::debug;
  QString message;
};

}  // namespace kestrix::analytics
