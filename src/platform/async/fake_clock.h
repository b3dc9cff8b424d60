#pragma once

#include <QPointer>
#include <vector>

#include "platform/async/clock.h"

namespace kestrix::platform {

// A clock for tests: time stands still until advance() moves it, firing every timer that
// falls due on the way, in due order (timers due together in the order they were started; a
// periodic timer's next call counts as started when its previous call runs). Inside a
// callback both times read the moment that timer was due. setNow() sets the wall clock
// only, as setting the device's clock would: the monotonic time and the timers stay put.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));

  QDateTime now() const override { return now_; }
  MonotonicTime monotonicNow() const override { return monotonic_; }
  TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                         std::function<void()> callback) override;
  TimerHandle periodic(std::chrono::milliseconds interval, QObject* context,
                       std::function<void()> callback) override;

  // Moves both times forward by `by` (not negative).
  void advance(std::chrono::milliseconds by);
  void setNow(QDateTime now) { now_ = std::move(now); }
  // Timers that will still call back: not cancelled, context alive, periodic or not yet due.
  int pendingTimers() const;

 private:
  struct Timer {
    MonotonicTime due;
    std::chrono::milliseconds interval;  // zero for a one-shot timer
    quint64 order;
    QPointer<QObject> context;
    std::function<void()> callback;
    std::shared_ptr<bool> active;
  };

  TimerHandle start(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                    QObject* context, std::function<void()> callback);
  // Moves both times forward to `time` (never back).
  void moveTo(MonotonicTime time);

  QDateTime now_;
  MonotonicTime monotonic_;
  quint64 nextOrder_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace kestrix::platform
