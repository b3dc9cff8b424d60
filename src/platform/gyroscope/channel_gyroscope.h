#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/gyroscope/gyroscope.h"

namespace kestrix::platform {

// The host's gyroscope over the event channel "<application identifier>/gyroscope/events":
// the App listens with {"samplingPeriodMs": the period} and each event is a list of three
// doubles, the rates about x, y and z in rad/s. A host whose phone has no gyroscope refuses
// to listen with the error code "unavailable" (RotationRates::unavailable); any other
// refusal, error event or malformed event ends in RotationRates::failed. The messenger must
// outlive this object and the readings it made.
class ChannelGyroscope final : public Gyroscope {
 public:
  ChannelGyroscope(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString eventChannelName(const QString& applicationIdentifier);

  std::unique_ptr<RotationRates> rotationRates(std::chrono::milliseconds samplingPeriod) override;

 private:
  BinaryMessenger* messenger_;
  QString eventChannelName_;
};

}  // namespace kestrix::platform
