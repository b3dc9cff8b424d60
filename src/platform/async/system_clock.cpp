#include "platform/async/system_clock.h"

#include <QTimer>
#include <memory>

namespace kestrix::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

TimerHandle SystemClock::singleShot(std::chrono::milliseconds delay, QObject* context,
                                    std::function<void()> callback) {
  auto active = std::make_shared<bool>(true);
  QTimer::singleShot(delay, context, [active, callback = std::move(callback)] {
    if (!*active) return;
    *active = false;
    callback();
  });
  return TimerHandle(active);
}

}  // namespace kestrix::platform
