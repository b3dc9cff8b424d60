#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/async/clock.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/gyroscope/gyroscope_device_profile.h"
#include "platform/gyroscope/rotation_rate.h"

namespace kestrix::platform {

class GyroscopeEvents;

// The host's side of the gyroscope channels (see ChannelGyroscope) on a simulated phone:
// "isAvailable" answers from its profile. While the App listens, the phone lies still: a
// reading of zeros every sampling period the App asked for, on `clock`. A person moving the phone (move) sends one reading of those
// rates at once; the still readings go on after it. A phone without a gyroscope refuses
// to listen with the error code "unavailable"; a period that is not a positive number of
// milliseconds is refused with "bad-arguments". Lives on the messenger's thread, which
// must outlive it, as must `clock`.
class SimulatedGyroscope {
 public:
  SimulatedGyroscope(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                     GyroscopeDeviceProfile profile, Clock& clock);
  ~SimulatedGyroscope();
  SimulatedGyroscope(const SimulatedGyroscope&) = delete;
  SimulatedGyroscope& operator=(const SimulatedGyroscope&) = delete;

  bool present() const { return profile_.present; }
  // The period the App listens at; absent while it does not listen.
  std::optional<std::chrono::milliseconds> samplingPeriod() const;
  // Sends one reading of `rate` to the App; false when it does not listen. Throws
  // std::invalid_argument on a phone without a gyroscope.
  bool move(const RotationRate& rate);

 private:
  BinaryMessenger* messenger_;
  MethodChannel channel_;
  QString eventChannelName_;
  GyroscopeDeviceProfile profile_;
  std::shared_ptr<GyroscopeEvents> events_;
};

}  // namespace kestrix::platform
