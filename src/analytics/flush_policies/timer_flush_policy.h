#pragma once

#include <QObject>
#include <chrono>

#include "analytics/flush_policies/flush_policy.h"
#include "platform/async/clock.h"
#include "platform/async/timer_handle.h"

namespace kestrix::analytics {

// Asks for a flush every `interval`; every flush starts a new period. One timer runs at a
// time, for as long as the policy lives.
class TimerFlushPolicy : public FlushPolicy {
 public:
  explicit TimerFlushPolicy(platform::Clock& clock,
                            std::chrono::milliseconds interval = std::chrono::milliseconds(5000));

  void start() override { startTimer(); }
  void reset() override;

 private:
  void startTimer();

  platform::Clock* clock_;
  std::chrono::milliseconds interval_;
  QObject timerContext_;
  platform::TimerHandle timer_;
};

}  // namespace kestrix::analytics
