#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/url_launcher/url_launcher.h"

namespace kestrix::platform {

// The host's URL launcher over the method channel "<application identifier>/url_launcher":
// the App calls "canOpen" and "open" with {"url": the URL, fully encoded} and the host
// answers a boolean. The messenger must outlive this object.
class ChannelUrlLauncher final : public UrlLauncher {
 public:
  ChannelUrlLauncher(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throw MalformedUrlException before asking the host, MissingPluginException when the host
  // has no URL launcher, PlatformException when it refuses, std::invalid_argument for an
  // answer that is not a boolean.
  QCoro::Task<bool> canOpen(QUrl url) override;
  QCoro::Task<bool> open(QUrl url) override;

 private:
  QCoro::Task<bool> ask(QString method, QUrl url);

  MethodChannel channel_;
};

}  // namespace kestrix::platform
