/*
 * Fakes a gyroscope for tests. rotationRates hands out plain RotationRates objects and logs each
 * period, and send() emits on the latest one.
 */
#include "platform/gyroscope/recording_gyroscope.h"

#include <QTimer>
#include <stdexcept>

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

std::unique_ptr<RotationRates> RecordingGyroscope::rotationRates(std::chrono::milliseconds samplingPeriod) {
  // An invalid period throws before it is logged.
  if (samplingPeriod.count() <= 0) throw std::invalid_argument("A sampling period is positive");
  samplingPeriods_.append(samplingPeriod);
  auto rates = std::make_unique<RotationRates>();
  if (present_) {
    // A new listener replaces the previous one. The QPointer empties when the returned object is
    // destroyed, and send() then returns false.
    listener_ = rates.get();
  } else {
    // As over the channel, the refusal arrives after the caller has connected.
    QTimer::singleShot(0, rates.get(), [rates = rates.get()] { emit rates->unavailable(); });
  }
  return rates;
}

QCoro::Task<bool> RecordingGyroscope::isAvailable() {
  if (askFails_) throw PlatformException(QStringLiteral("error"), QStringLiteral("The gyroscope could not be asked"));
  co_return present_;
}

bool RecordingGyroscope::send(const RotationRate& rate) {
  if (!listener_) return false;
  emit listener_->reading(rate);
  return true;
}

}  // namespace kestrix::platform
