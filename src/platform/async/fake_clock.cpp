#include "platform/async/fake_clock.h"

#include <algorithm>

namespace kestrix::platform {

FakeClock::FakeClock(QDateTime start) : now_(std::move(start)) {}

TimerHandle FakeClock::singleShot(std::chrono::milliseconds delay, QObject* context,
                                  std::function<void()> callback) {
  auto active = std::make_shared<bool>(true);
  timers_.push_back({now_.addMSecs(delay.count()), nextOrder_++, context, std::move(callback), active});
  return TimerHandle(active);
}

void FakeClock::advance(std::chrono::milliseconds by) {
  const QDateTime target = now_.addMSecs(by.count());
  for (;;) {
    auto due = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == timers_.end() || due->due > target) break;
    Timer timer = std::move(*due);
    timers_.erase(due);
    now_ = std::max(now_, timer.due);
    if (*timer.active && timer.context) {
      *timer.active = false;
      timer.callback();
    }
  }
  now_ = target;
}

int FakeClock::pendingTimers() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) {
    return *t.active && t.context;
  }));
}

}  // namespace kestrix::platform
