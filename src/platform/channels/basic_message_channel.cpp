/*
 * Wraps a BinaryMessenger channel with StandardMessageCodec, so messages travel as
 * EncodableValues. send encodes the message, awaits the raw reply and decodes it, giving nullopt
 * when the messenger returns none. setMessageHandler installs a byte-level handler that decodes
 * each incoming message and passes it on with a reply callback that encodes the answer. When
 * decoding or encoding fails, that handler replies with nothing. An empty handler removes the
 * registration.
 */
#include "platform/channels/basic_message_channel.h"

#include "platform/channels/channel_log.h"

namespace kestrix::platform {
namespace {

// The coroutine takes the messenger pointer, name and codec by value, so its frame holds its own
// copies across the co_await and does not depend on the channel object still existing.
QCoro::Task<std::optional<EncodableValue>> sendMessage(BinaryMessenger* messenger, QString channel,
                                                       StandardMessageCodec codec,
                                                       EncodableValue message) {
  const QByteArray bytes = codec.encodeMessage(message);
  const std::optional<QByteArray> reply = co_await messenger->send(channel, bytes);
  if (!reply) co_return std::nullopt;
  // Decoding errors are not caught here, so a malformed reply throws out of the awaited task.
  co_return codec.decodeMessage(*reply);
}

}  // namespace

BasicMessageChannel::BasicMessageChannel(BinaryMessenger& messenger, QString name,
                                         StandardMessageCodec codec)
    : messenger_(&messenger), name_(std::move(name)), codec_(std::move(codec)) {}

QCoro::Task<std::optional<EncodableValue>> BasicMessageChannel::send(EncodableValue message) const {
  return sendMessage(messenger_, name_, codec_, std::move(message));
}

void BasicMessageChannel::setMessageHandler(MessageHandler handler) const {
  if (!handler) {
    messenger_->setMessageHandler(name_, {});
    return;
  }
  messenger_->setMessageHandler(
      name_, [handler = std::move(handler), codec = codec_, channel = name_](
                 const QByteArray& bytes, BinaryReply reply) {
        EncodableValue message;
        try {
          message = codec.decodeMessage(bytes);
        } catch (const std::exception& e) {
          qCWarning(lcChannels).noquote()
              << "Malformed message on channel" << channel << "-" << e.what();
          // An undecodable message is answered with no reply, and the handler never sees it.
          reply(std::nullopt);
          return;
        }
        // `reply` is thread-safe and answers once; copies share that.
        MessageReply answer = [reply, codec, channel](const EncodableValue& value) {
          try {
            reply(codec.encodeMessage(value));
          } catch (const std::exception& e) {
            qCWarning(lcChannels).noquote()
                << "Cannot encode the reply on channel" << channel << "-" << e.what();
            reply(std::nullopt);
          }
        };
        // The handler may answer immediately or keep the callback and answer later.
        handler(message, std::move(answer));
      });
}

}  // namespace kestrix::platform
