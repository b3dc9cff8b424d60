/*
 * Raises flushDue each time a single-shot timer fires and then starts the next one. Reset clears
 * the flag and starts a full interval anew.
 */
#include "analytics/flush_policies/timer_flush_policy.h"

namespace kestrix::analytics {

TimerFlushPolicy::TimerFlushPolicy(platform::Clock& clock, std::chrono::milliseconds interval)
    : clock_(&clock), interval_(interval) {}

void TimerFlushPolicy::reset() {
  FlushPolicy::reset();
  startTimer();
}

void TimerFlushPolicy::startTimer() {
  // Cancelling first keeps only one timer running.
  timer_.cancel();
  timer_ = clock_->singleShot(interval_, &timerContext_, [this] {
    flushDue().setValue(true);
    startTimer();
  });
}

}  // namespace kestrix::analytics
