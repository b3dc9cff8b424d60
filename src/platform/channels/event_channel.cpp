/*
 * Implements both ends of an event channel. receiveBroadcastStream returns an EventStream for the
 * listening side. setStreamHandler installs a messenger handler that decodes method calls:
 * "listen" ends any running stream and starts a new one with a fresh sink, "cancel" ends the
 * running one, and other methods get no reply. The stream handler and current sink live in a
 * HostStream captured by the installed closure, so they last until that messenger handler is
 * replaced.
 */
#include "platform/channels/event_channel.h"

#include "platform/channels/channel_log.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::platform {
namespace {

// The host side of one event channel: its handler and the sink of the running stream.
struct HostStream {
  std::shared_ptr<EventStreamHandler> handler;
  std::shared_ptr<EventSink> sink;
};

// Runs `action`; its failure becomes an error envelope, its success an empty success.
template <typename Action>
QByteArray envelopeOf(const StandardMethodCodec& codec, Action&& action) {
  // A PlatformException keeps its own error details; any other std::exception is reported with
  // code "error" and its what() text.
  try {
    action();
    return codec.encodeSuccessEnvelope({});
  } catch (const PlatformException& e) {
    return codec.encodeErrorEnvelope(e);
  } catch (const std::exception& e) {
    return codec.encodeErrorEnvelope(QStringLiteral("error"), QString::fromUtf8(e.what()));
  }
}

void endRunningStream(HostStream& stream, const QString& channel) {
  // Clearing the sink first means a second call finds nothing to end.
  const std::shared_ptr<EventSink> sink = std::exchange(stream.sink, nullptr);
  // An already inactive sink is dropped without calling onCancel.
  if (!sink || !sink->isActive()) return;
  sink->deactivate();
  try {
    stream.handler->onCancel({});
  } catch (const std::exception& e) {
    qCWarning(lcChannels).noquote()
        << "Cancelling the stream of event channel" << channel << "failed:" << e.what();
  }
}

}  // namespace

EventChannel::EventChannel(BinaryMessenger& messenger, QString name, StandardMethodCodec codec)
    : messenger_(&messenger), name_(std::move(name)), codec_(std::move(codec)) {}

std::unique_ptr<EventStream> EventChannel::receiveBroadcastStream(EncodableValue arguments) const {
  return std::unique_ptr<EventStream>(
      new EventStream(*messenger_, name_, codec_, std::move(arguments)));
}

void EventChannel::setStreamHandler(std::shared_ptr<EventStreamHandler> handler) const {
  if (!handler) {
    messenger_->setMessageHandler(name_, {});
    return;
  }
  // Shared with the closure, so the handler and running sink persist between calls.
  auto stream = std::make_shared<HostStream>(HostStream{std::move(handler), nullptr});
  messenger_->setMessageHandler(
      name_, [stream, messenger = messenger_, codec = codec_, channel = name_](
                 const QByteArray& message, BinaryReply reply) {
        MethodCall call;
        try {
          call = codec.decodeMethodCall(message);
        } catch (const CodecException& e) {
          qCWarning(lcChannels).noquote()
              << "Malformed call on event channel" << channel << "-" << e.what();
          reply(std::nullopt);
          return;
        }
        if (call.method == QLatin1String("listen")) {
          endRunningStream(*stream, channel);
          // The sink exists before onListen runs. If onListen throws, the sink is deactivated and
          // never stored, so a later "cancel" is answered "No active stream to cancel".
          auto sink = std::make_shared<EventSink>(*messenger, channel, codec);
          reply(envelopeOf(codec, [&] {
            try {
              stream->handler->onListen(call.arguments, sink);
            } catch (...) {
              sink->deactivate();
              throw;
            }
            stream->sink = sink;
          }));
        } else if (call.method == QLatin1String("cancel")) {
          // Cancelling with no running stream gets an error envelope, not a missing reply.
          const std::shared_ptr<EventSink> sink = std::exchange(stream->sink, nullptr);
          if (!sink || !sink->isActive()) {
            reply(codec.encodeErrorEnvelope(QStringLiteral("error"),
                                            QStringLiteral("No active stream to cancel")));
            return;
          }
          sink->deactivate();
          reply(envelopeOf(codec, [&] { stream->handler->onCancel(call.arguments); }));
        } else {
          // Unknown methods are answered with nullopt, meaning not handled.
          reply(std::nullopt);
        }
      });
}

}  // namespace kestrix::platform
