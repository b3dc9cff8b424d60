/*
 * Sends the clipboard requests to the host over one method channel and checks the answers. The
 * answer to getText must be null or a string.
 */
#include "platform/clipboard/channel_clipboard.h"

#include <stdexcept>

namespace kestrix::platform {

ChannelClipboard::ChannelClipboard(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelClipboard::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/clipboard");
}

QCoro::Task<> ChannelClipboard::setText(QString text) {
  EncodableMap arguments;
  arguments.insert("text", std::move(text));
  co_await channel_.invokeMethod(QStringLiteral("setText"), arguments);
}

QCoro::Task<std::optional<QString>> ChannelClipboard::text() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("getText"));
  // A null answer means the clipboard holds no text, so it becomes nullopt. Any other answer that
  // is not a string throws.
  if (answer.isNull()) co_return std::nullopt;
  const auto* text = answer.getIf<QString>();
  if (!text) throw std::invalid_argument("The host's clipboard answered no text");
  co_return QString(*text);
}

}  // namespace kestrix::platform
