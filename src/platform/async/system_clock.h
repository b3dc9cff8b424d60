#pragma once

#include "platform/async/clock.h"

namespace kestrix::platform {

// Real time and QTimer-based timers.
class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
  TimerHandle singleShot(std::chrono::milliseconds delay, QObject* context,
                         std::function<void()> callback) override;
};

}  // namespace kestrix::platform
