/*
 * Builds the resend countdowns the code screens read. Every factory hands out a shared_ptr to an
 * object that QML must not delete. since() ties a periodic clock callback to the object, so each
 * tick recomputes the seconds left from the send time rather than counting ticks.
 */
#include "kestrix_mobile/login_flow/models/resend_countdown.h"

#include <QQmlEngine>

namespace kestrix::mobile {
namespace {

std::shared_ptr<ResendCountdown> owned(ResendCountdown* countdown) {
  // Screens read it through the state; the state, never QML, owns it.
  QQmlEngine::setObjectOwnership(countdown, QQmlEngine::CppOwnership);
  return std::shared_ptr<ResendCountdown>(countdown);
}

}  // namespace

std::shared_ptr<ResendCountdown> ResendCountdown::empty() {
  auto countdown = owned(new ResendCountdown);
  countdown->done_ = true;
  return countdown;
}

std::shared_ptr<ResendCountdown> ResendCountdown::single(int value) {
  auto countdown = owned(new ResendCountdown);
  countdown->value_ = value;
  countdown->done_ = true;
  return countdown;
}

std::shared_ptr<ResendCountdown> ResendCountdown::since(platform::Clock& clock, platform::Clock::MonotonicTime sentAt,
                                                        std::chrono::seconds window, std::chrono::milliseconds tick) {
  auto countdown = owned(new ResendCountdown);
  ResendCountdown* raw = countdown.get();
  countdown->ticks_ = clock.periodic(tick, raw, [raw, &clock, sentAt, window] { raw->onTick(clock, sentAt, window); });
  return countdown;
}

ResendCountdown::~ResendCountdown() { ticks_.cancel(); }

void ResendCountdown::onTick(platform::Clock& clock, platform::Clock::MonotonicTime sentAt,
                             std::chrono::seconds window) {
  // Worked example with a 300 s window and 600 ms ticks: at 0.6 s the elapsed time truncates to 0
  // s and the value is 300. At 300.6 s it truncates to 300 s and the value is 0. At 301.2 s left
  // is -1, so the countdown ends.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock.monotonicNow() - sentAt);
  const auto left = window.count() - elapsed.count();
  if (left < 0) {
    ticks_.cancel();
    done_ = true;
  } else {
    value_ = int(left);
  }
  emit changed();
}

}  // namespace kestrix::mobile
