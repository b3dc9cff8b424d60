/*
 * Backs Clock with real time: wall-clock and steady-clock readings, and QTimer timers. Each timer
 * shares an active flag with its TimerHandle, and cancel() clears it; every callback checks the
 * flag before running.
 */
#include "platform/async/system_clock.h"

#include <QTimer>
#include <memory>
#include <stdexcept>

namespace kestrix::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

Clock::MonotonicTime SystemClock::monotonicNow() const { return std::chrono::steady_clock::now(); }

TimerHandle SystemClock::singleShot(std::chrono::milliseconds delay, QObject* context,
                                    std::function<void()> callback) {
  auto active = std::make_shared<bool>(true);
  // The flag is cleared before the callback runs, so the handle already reads inactive inside it.
  QTimer::singleShot(delay, context, [active, callback = std::move(callback)] {
    if (!*active) return;
    *active = false;
    callback();
  });
  return TimerHandle(active);
}

TimerHandle SystemClock::periodic(std::chrono::milliseconds interval, QObject* context,
                                  std::function<void()> callback) {
  if (interval <= std::chrono::milliseconds::zero()) {
    throw std::invalid_argument("A periodic timer needs a positive interval");
  }
  auto active = std::make_shared<bool>(true);
  auto* timer = new QTimer(context);
  // Cancelling cannot reach the QTimer itself, so the first tick after cancellation stops it and
  // deletes it.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, active, callback = std::move(callback)] {
    if (!*active) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    callback();
  });
  timer->start(interval);
  return TimerHandle(active);
}

}  // namespace kestrix::platform
