#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/jailbreak/jailbreak_device_profile.h"

namespace kestrix::platform {

// The host's side of the jailbreak channel (see ChannelJailbreakDetector): "isJailbroken"
// answers from the profile's answer, which `setAnswer` changes (a failure is the error reply
// "jailbreak-check-failed"). Lives on the messenger's thread, which must outlive it.
class SimulatedJailbreakDetector {
 public:
  SimulatedJailbreakDetector(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                             JailbreakDeviceProfile profile);
  ~SimulatedJailbreakDetector();
  SimulatedJailbreakDetector(const SimulatedJailbreakDetector&) = delete;
  SimulatedJailbreakDetector& operator=(const SimulatedJailbreakDetector&) = delete;

  JailbreakAnswer answer() const { return answer_; }
  void setAnswer(JailbreakAnswer answer) { answer_ = answer; }
  // How many checks the App has asked for.
  int checks() const { return checks_; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  JailbreakAnswer answer_;
  int checks_ = 0;
};

}  // namespace kestrix::platform
