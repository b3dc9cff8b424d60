/*
 * Forwards canOpen and open to the host's URL launcher over a method channel. Both go through ask,
 * which checks the URL locally, sends it fully encoded and requires a boolean reply.
 */
#include "platform/url_launcher/channel_url_launcher.h"

#include <stdexcept>

#include "platform/url_launcher/malformed_url_exception.h"

namespace kestrix::platform {

ChannelUrlLauncher::ChannelUrlLauncher(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelUrlLauncher::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/url_launcher");
}

QCoro::Task<bool> ChannelUrlLauncher::canOpen(QUrl url) { return ask(QStringLiteral("canOpen"), std::move(url)); }

QCoro::Task<bool> ChannelUrlLauncher::open(QUrl url) { return ask(QStringLiteral("open"), std::move(url)); }

QCoro::Task<bool> ChannelUrlLauncher::ask(QString method, QUrl url) {
  // Checked before anything is sent, so a malformed URL never reaches the host.
  MalformedUrlException::check(url);
  EncodableMap arguments;
  arguments.insert("url", url.toString(QUrl::FullyEncoded));
  const EncodableValue answer = co_await channel_.invokeMethod(std::move(method), arguments);
  const auto* handled = answer.getIf<bool>();
  // Any other answer type, such as null or text, is treated as a protocol error.
  if (!handled) throw std::invalid_argument("The host's URL launcher answered no boolean");
  co_return *handled;
}

}  // namespace kestrix::platform
