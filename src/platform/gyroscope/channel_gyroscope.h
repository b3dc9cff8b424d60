#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/gyroscope/gyroscope.h"

namespace kestrix::platform {

// The host's gyroscope over the event channel "<application identifier>/gyroscope/events":
// the App listens with {"samplingPeriodMs": the period} and each event is a list of three
// doubles, the rates about x, y and z in rad/s. The method channel
// "<application identifier>/gyroscope" answers "isAvailable" (no arguments) with a boolean. A host whose phone has no gyroscope refuses
// to listen with the error code "unavailable" (RotationRates::unavailable); any other
// refusal, error event or malformed event ends in RotationRates::failed. The messenger must
// outlive this object and the readings it made.
class ChannelGyroscope final : public Gyroscope {
 public:
  ChannelGyroscope(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);
  static QString eventChannelName(const QString& applicationIdentifier);

  std::unique_ptr<RotationRates> rotationRates(std::chrono::milliseconds samplingPeriod) override;
  // Throws std::invalid_argument when the host answers no boolean.
  QCoro::Task<bool> isAvailable() override;

 private:
  BinaryMessenger* messenger_;
  MethodChannel channel_;
  QString eventChannelName_;
};

}  // namespace kestrix::platform
