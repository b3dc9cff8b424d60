/*
 * Sends method calls and answers them over a messenger, with the codec doing the encoding.
 * invokeMethod encodes the call, awaits the raw reply and decodes its envelope.
 * setMethodCallHandler wraps a coroutine handler in a message handler that decodes each call and
 * runs it unawaited through answerCall. answerCall replies with a success envelope, an error
 * envelope, or nothing for "not implemented".
 */
#include "platform/channels/method_channel.h"

#include "platform/channels/channel_log.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::platform {
namespace {

// Takes its arguments by value so the coroutine holds its own copies across the suspension; the
// MethodChannel that started it may be gone by then.
QCoro::Task<EncodableValue> invoke(BinaryMessenger* messenger, QString channel,
                                   StandardMethodCodec codec, MethodCall call) {
  const QByteArray message = codec.encodeMethodCall(call);
  const std::optional<QByteArray> reply = co_await messenger->send(channel, message);
  // An empty reply is how a handler says "not implemented".
  if (!reply || reply->isEmpty()) throw MissingPluginException(call.method, channel);
  // Gives the success value, or throws PlatformException for an error envelope.
  co_return codec.decodeEnvelope(*reply);
}

// Runs the handler for one incoming call and answers it; nothing escapes.
QCoro::Task<> answerCall(MethodChannel::MethodCallHandler handler, StandardMethodCodec codec,
                         QString channel, QByteArray message, BinaryReply reply) {
  MethodCall call;
  try {
    call = codec.decodeMethodCall(message);
  } catch (const CodecException& e) {
    qCWarning(lcChannels).noquote()
        << "Malformed method call on channel" << channel << "-" << e.what();
    // A call that cannot be decoded gets the empty "not implemented" answer, so the caller sees
    // MissingPluginException.
    reply(std::nullopt);
    co_return;
  }
  // Copied before call is moved into the handler, for the warning below.
  const QString method = call.method;
  std::optional<QByteArray> answer;
  try {
    // The inner try maps the handler's outcome to an answer. The outer one catches failures to
    // encode that answer, such as a result or error details the codec cannot write.
    try {
      const EncodableValue result = co_await handler(std::move(call));
      answer = codec.encodeSuccessEnvelope(result);
    } catch (const PlatformException& e) {
      answer = codec.encodeErrorEnvelope(e);
    } catch (const MissingPluginException&) {
      answer = std::nullopt;
    } catch (const std::exception& e) {
      answer = codec.encodeErrorEnvelope(QStringLiteral("error"), QString::fromUtf8(e.what()));
    } catch (...) {
      answer = codec.encodeErrorEnvelope(QStringLiteral("error"), QStringLiteral("unknown error"));
    }
  } catch (const std::exception& e) {
    // The answer itself could not be encoded (an error's details, say).
    qCWarning(lcChannels).noquote()
        << "Cannot answer" << method << "on channel" << channel << "-" << e.what();
    answer = codec.encodeErrorEnvelope(QStringLiteral("error"), QString::fromUtf8(e.what()));
  }
  reply(std::move(answer));
}

}  // namespace

MethodChannel::MethodChannel(BinaryMessenger& messenger, QString name, StandardMethodCodec codec)
    : messenger_(&messenger), name_(std::move(name)), codec_(std::move(codec)) {}

QCoro::Task<EncodableValue> MethodChannel::invokeMethod(QString method,
                                                        EncodableValue arguments) const {
  return invoke(messenger_, name_, codec_, MethodCall{std::move(method), std::move(arguments)});
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const {
  if (!handler) {
    messenger_->setMessageHandler(name_, {});
    return;
  }
  messenger_->setMessageHandler(name_,
                                [handler = std::move(handler), codec = codec_, channel = name_](
                                    const QByteArray& message, BinaryReply reply) {
                                  // Not awaited. answerCall holds copies of everything it needs,
                                  // the reply included, and finishes on its own.
                                  answerCall(handler, codec, channel, message, std::move(reply));
                                });
}

}  // namespace kestrix::platform
