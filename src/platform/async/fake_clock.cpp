/*
 * Simulates time for tests. Timers sit in a list with a due time and a creation order, and
 * advance() fires them in due order. Both the wall and the monotonic time move to each due time
 * before its callback runs, and timers never fire on their own.
 */
#include "platform/async/fake_clock.h"

#include <algorithm>
#include <stdexcept>

namespace kestrix::platform {

using std::chrono::milliseconds;

FakeClock::FakeClock(QDateTime start) : now_(std::move(start)) {}

TimerHandle FakeClock::singleShot(milliseconds delay, QObject* context, std::function<void()> callback) {
  return start(delay, milliseconds::zero(), context, std::move(callback));
}

TimerHandle FakeClock::periodic(milliseconds interval, QObject* context, std::function<void()> callback) {
  if (interval <= milliseconds::zero()) throw std::invalid_argument("A periodic timer needs a positive interval");
  return start(interval, interval, context, std::move(callback));
}

TimerHandle FakeClock::start(milliseconds delay, milliseconds interval, QObject* context,
                             std::function<void()> callback) {
  auto active = std::make_shared<bool>(true);
  // The order breaks ties, so two timers due at the same time fire in the order they were started.
  timers_.push_back({monotonic_ + delay, interval, nextOrder_++, context, std::move(callback), active});
  return TimerHandle(active);
}

void FakeClock::advance(milliseconds by) {
  if (by < milliseconds::zero()) throw std::invalid_argument("A fake clock does not go back");
  const MonotonicTime target = monotonic_ + by;
  for (;;) {
    auto due = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // A timer due exactly at target fires; for example, a 100 ms timer fires on advance(100ms).
    if (due == timers_.end() || due->due > target) break;
    Timer timer = std::move(*due);
    timers_.erase(due);
    moveTo(timer.due);
    // A cancelled timer, or one whose context is gone, is dropped without a call.
    if (!*timer.active || !timer.context) continue;
    if (timer.interval == milliseconds::zero()) {
      *timer.active = false;
      timer.callback();
      continue;
    }
    // The next call is booked first, so the callback may cancel it.
    const std::function<void()> callback = timer.callback;
    timer.due += timer.interval;
    // A fresh order puts a repeat after timers already waiting at the same time.
    timer.order = nextOrder_++;
    timers_.push_back(std::move(timer));
    callback();
  }
  // Time ends at target even when no timer was due; advance(100ms) with a 30 ms periodic fires at
  // 30, 60 and 90 and leaves the next at 120.
  moveTo(target);
}

void FakeClock::moveTo(MonotonicTime time) {
  // Never moves backwards, so a timer booked with a negative delay leaves the time where it is.
  if (time <= monotonic_) return;
  // The wall time moves by the same whole milliseconds as the monotonic time.
  now_ = now_.addMSecs(std::chrono::duration_cast<milliseconds>(time - monotonic_).count());
  monotonic_ = time;
}

int FakeClock::pendingTimers() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) {
    return *t.active && t.context;
  }));
}

}  // namespace kestrix::platform
