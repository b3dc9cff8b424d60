#pragma once

#include <memory>

namespace kestrix::platform {

// Refers to a started timer, one-shot or periodic; cancelling it keeps its callback from
// running (again). Dropping the handle does not cancel the timer.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<bool> active) : active_(std::move(active)) {}

  void cancel() {
    if (active_) *active_ = false;
  }
  bool isActive() const { return active_ && *active_; }

 private:
  std::shared_ptr<bool> active_;
};

}  // namespace kestrix::platform
