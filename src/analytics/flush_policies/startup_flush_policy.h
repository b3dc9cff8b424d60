#pragma once

#include "analytics/flush_policies/flush_policy.h"

namespace kestrix::analytics {

// Asks for a flush as soon as it is started.
class StartupFlushPolicy : public FlushPolicy {
 public:
  void start() override { flushDue().setValue(true); }
};

}  // namespace kestrix::analytics
