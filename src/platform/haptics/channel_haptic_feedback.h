#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/haptics/haptic_feedback.h"

namespace kestrix::platform {

// The host's haptic feedback over the method channel "<application identifier>/haptics": the
// App calls "perform" with {"kind": the kind's name (hapticKindName)}, answered with null.
// The messenger must outlive this object.
class ChannelHapticFeedback final : public HapticFeedback {
 public:
  ChannelHapticFeedback(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throws MissingPluginException when the host has no haptics, PlatformException when it
  // refuses.
  QCoro::Task<> perform(HapticKind kind) override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
