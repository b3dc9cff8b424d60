#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/clipboard/clipboard.h"

namespace kestrix::platform {

// The host's clipboard over the method channel "<application identifier>/clipboard": the
// App calls "setText" with {"text": text} (answered with null) and "getText" (answered with
// the text, or null while there is none). The messenger must outlive this object.
class ChannelClipboard final : public Clipboard {
 public:
  ChannelClipboard(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throw MissingPluginException when the host has no clipboard, PlatformException when it
  // refuses, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<> setText(QString text) override;
  QCoro::Task<std::optional<QString>> text() override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
