#pragma once

#include "platform/async/clock.h"

namespace kestrix::platform {

// Real time: the wall clock, std::chrono::steady_clock and QTimer-based timers.
class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
  MonotonicTime monotonicNow() const override;
  TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                         std::function<void()> callback) override;
  // A QTimer owned by `context`; a cancelled one is removed at its next tick.
  TimerHandle periodic(std::chrono::milliseconds interval, QObject* context,
                       std::function<void()> callback) override;
};

}  // namespace kestrix::platform
