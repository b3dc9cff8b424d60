#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/async/timer_handle.h"

namespace kestrix::platform {

// The source of the current time and of timers. Code that waits or asks for the time takes
// a Clock, so tests can move time forward instead of sleeping.
class Clock {
 public:
  // A point of the monotonic time line: only differences between two of them mean anything.
  using MonotonicTime = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;

  // The wall-clock time; it may jump when the device's clock is set.
  virtual QDateTime now() const = 0;
  // The monotonic time: it never goes back and does not follow changes of the wall clock.
  // Measure windows and countdowns with it.
  virtual MonotonicTime monotonicNow() const = 0;

  // Calls `callback` once, `delay` from now, on the thread of `context`, unless `context`
  // is destroyed or the handle is cancelled first.
  virtual TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                                 std::function<void()> callback) = 0;

  // Calls `callback` every `interval` from now on, on the thread of `context`, until the
  // handle is cancelled or `context` is destroyed; the handle stays active between calls.
  // Call it on the thread of `context`. Throws std::invalid_argument for an interval that
  // is not positive.
  virtual TimerHandle periodic(std::chrono::milliseconds interval, QObject* context,
                               std::function<void()> callback) = 0;

  // Completes `delay` from now.
  QCoro::Task<> sleep(std::chrono::milliseconds delay);

  // The process-wide clock of the real time.
  static Clock& system();
};

}  // namespace kestrix::platform
