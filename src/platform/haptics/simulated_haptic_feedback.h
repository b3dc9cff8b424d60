#pragma once

#include <QList>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/haptics/haptic_kind.h"

namespace kestrix::platform {

// The host's side of the haptics channel (see ChannelHapticFeedback) on a simulated phone:
// it has no motor, so it records every feedback the App asked for. An unknown kind is
// refused with the error code "bad-arguments". Lives on the messenger's thread, which must
// outlive it.
class SimulatedHapticFeedback {
 public:
  SimulatedHapticFeedback(BinaryMessenger& hostMessenger, const QString& applicationIdentifier);
  ~SimulatedHapticFeedback();
  SimulatedHapticFeedback(const SimulatedHapticFeedback&) = delete;
  SimulatedHapticFeedback& operator=(const SimulatedHapticFeedback&) = delete;

  // Every feedback given so far, oldest first.
  const QList<HapticKind>& performed() const { return performed_; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  QList<HapticKind> performed_;
};

}  // namespace kestrix::platform
