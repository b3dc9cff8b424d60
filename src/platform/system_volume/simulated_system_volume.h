#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/system_volume/system_volume_device_profile.h"

namespace kestrix::platform {

// The host's side of the system-volume channel (see ChannelSystemVolume) on a simulated
// phone: a level it keeps, starting at the profile's, that the App and the person holding
// the phone (setLevel) both change, and whether the volume indicator shows. The machine's
// own mixer is never touched. A level outside 0..1 is refused with the error code
// "bad-arguments". Lives on the messenger's thread, which must outlive it.
class SimulatedSystemVolume {
 public:
  SimulatedSystemVolume(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                        SystemVolumeDeviceProfile profile);
  ~SimulatedSystemVolume();
  SimulatedSystemVolume(const SimulatedSystemVolume&) = delete;
  SimulatedSystemVolume& operator=(const SimulatedSystemVolume&) = delete;

  double level() const { return level_; }
  // The person turns the volume to `level`. Throws std::invalid_argument outside 0..1.
  void setLevel(double level);
  // Whether the system shows its indicator on changes; true until the App hides it.
  bool indicatorShown() const { return indicatorShown_; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  double level_;
  bool indicatorShown_ = true;
};

}  // namespace kestrix::platform
