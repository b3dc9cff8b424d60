#pragma once

#include <QObject>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/async/clock.h"
#include "platform/async/timer_handle.h"

namespace kestrix::mobile {

// The seconds left before a new code may be requested, as the code pages show them: no
// value at first, then every tick the window's whole seconds minus the whole seconds elapsed
// since the code was sent, falling to 0; it ends before the first negative value. An empty
// countdown ends at once without a value; a single one gives its value at once and ends.
class ResendCountdown : public QObject {
  Q_OBJECT
  // The last value given, or undefined before the first.
  Q_PROPERTY(QVariant value READ valueForQml NOTIFY changed)
  Q_PROPERTY(bool done READ done NOTIFY changed)

 public:
  static std::shared_ptr<ResendCountdown> empty();
  static std::shared_ptr<ResendCountdown> single(int value);
  static std::shared_ptr<ResendCountdown> since(platform::Clock& clock, platform::Clock::MonotonicTime sentAt,
                                                std::chrono::seconds window, std::chrono::milliseconds tick);
  ~ResendCountdown() override;

  std::optional<int> value() const { return value_; }
  bool done() const { return done_; }

 signals:
  void changed();

 private:
  ResendCountdown() = default;
  QVariant valueForQml() const { return value_ ? QVariant(*value_) : QVariant(); }
  void onTick(platform::Clock& clock, platform::Clock::MonotonicTime sentAt, std::chrono::seconds window);

  std::optional<int> value_;
  bool done_ = false;
  platform::TimerHandle ticks_;
};

}  // namespace kestrix::mobile
