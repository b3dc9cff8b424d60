#pragma once

#include <QPointer>
#include <vector>

#include "platform/async/clock.h"

namespace kestrix::platform {

// A clock for tests: time stands still until advance() moves it, firing every timer that
// falls due on the way, in due order.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));

  QDateTime now() const override { return now_; }
  TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                         std::function<void()> callback) override;

  void advance(std::chrono::milliseconds by);
  void setNow(QDateTime now) { now_ = std::move(now); }
  int pendingTimers() const;

 private:
  struct Timer {
    QDateTime due;
    quint64 order;
    QPointer<QObject> context;
    std::function<void()> callback;
    std::shared_ptr<bool> active;
  };

  QDateTime now_;
  quint64 nextOrder_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace kestrix::platform
