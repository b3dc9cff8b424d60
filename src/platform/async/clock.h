#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/async/timer_handle.h"

namespace kestrix::platform {

// The source of the current time and of one-shot timers. Code that waits or asks for the
// time takes a Clock, so tests can move time forward instead of sleeping.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual QDateTime now() const = 0;

  // Calls `callback` once, `delay` from now, on the thread of `context`, unless `context`
  // is destroyed or the handle is cancelled first.
  virtual TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                                 std::function<void()> callback) = 0;

  // Completes `delay` from now.
  QCoro::Task<> sleep(std::chrono::milliseconds delay);

  // The process-wide clock of the real time.
  static Clock& system();
};

}  // namespace kestrix::platform
