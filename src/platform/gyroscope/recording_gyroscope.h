#pragma once

#include <QList>
#include <QPointer>

#include "platform/gyroscope/gyroscope.h"

namespace kestrix::platform {

// A gyroscope for tests: it records the sampling periods asked for and sends the readings
// the test gives (send) to the listener of the moment; a fake without a gyroscope
// (present false) tells each new listener it is unavailable instead.
class RecordingGyroscope final : public Gyroscope {
 public:
  explicit RecordingGyroscope(bool present = true) : present_(present) {}

  std::unique_ptr<RotationRates> rotationRates(std::chrono::milliseconds samplingPeriod) override;
  // Answers `present`; fails with PlatformException while setAskFails is set.
  QCoro::Task<bool> isAvailable() override;
  void setAskFails(bool fails) { askFails_ = fails; }

  // Sends one reading to the current listener; false when none listens.
  bool send(const RotationRate& rate);
  bool isListening() const { return !listener_.isNull(); }
  // The sampling periods asked for, oldest first.
  const QList<std::chrono::milliseconds>& samplingPeriods() const { return samplingPeriods_; }

 private:
  bool present_;
  bool askFails_ = false;
  QPointer<RotationRates> listener_;
  QList<std::chrono::milliseconds> samplingPeriods_;
};

}  // namespace kestrix::platform
