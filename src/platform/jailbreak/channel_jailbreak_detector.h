#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/jailbreak/jailbreak_detector.h"

namespace kestrix::platform {

// The jailbreak check over the method channel "<application identifier>/jailbreak":
// "isJailbroken", answered by a boolean or null (no answer). The messenger must outlive
// this object.
class ChannelJailbreakDetector final : public JailbreakDetector {
 public:
  ChannelJailbreakDetector(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throws MissingPluginException when the host has no such service, PlatformException when
  // the check fails, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<std::optional<bool>> isJailbroken() override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
