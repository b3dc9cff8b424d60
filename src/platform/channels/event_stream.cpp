/*
 * Runs the App side of one event subscription. The constructor installs a message handler under
 * the channel name and starts "listen" without awaiting it, and incoming messages become signals
 * until the stream stops. Three paths stop it: cancel() (also run by the destructor), an empty
 * message from the host, or a refused "listen". Each clears active_ and removes the handler, so
 * later messages on the channel are ignored. Only cancel() sends "cancel" to the other side.
 */
#include "platform/channels/event_stream.h"

#include <QPointer>

#include "platform/channels/channel_log.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {
namespace {

QCoro::Task<> callCancel(MethodChannel channel, EncodableValue arguments) {
  try {
    co_await channel.invokeMethod(QStringLiteral("cancel"), std::move(arguments));
  } catch (const std::exception& e) {
    qCWarning(lcChannels).noquote()
        << "Cancelling event channel" << channel.name() << "failed:" << e.what();
  }
}

}  // namespace

EventStream::EventStream(BinaryMessenger& messenger, QString name, StandardMethodCodec codec,
                         EncodableValue arguments)
    : messenger_(&messenger),
      name_(std::move(name)),
      codec_(std::move(codec)),
      arguments_(std::move(arguments)) {
  // Each message is acknowledged at once with no reply. The QPointer keeps a message that arrives
  // after the stream is destroyed from reaching it.
  messenger_->setMessageHandler(
      name_, [self = QPointer<EventStream>(this)](const QByteArray& message, BinaryReply reply) {
        reply(std::nullopt);
        if (self) self->handleMessage(message);
      });
  // The returned task is not awaited, so the outcome of "listen" is handled after the constructor
  // has returned.
  listen();
}

QCoro::Task<> EventStream::listen() {
  // Taken before the suspension because the stream may be destroyed while the call is in flight;
  // self then reads null. The local channel copy means the coroutine needs no members to log.
  const QPointer<EventStream> self(this);
  const MethodChannel channel(*messenger_, name_, codec_);
  try {
    co_await channel.invokeMethod(QStringLiteral("listen"), arguments_);
  } catch (const PlatformException& e) {
    qCWarning(lcChannels).noquote()
        << "Listening on event channel" << channel.name() << "failed:" << e.what();
    // Refused: the other side has no stream to cancel.
    if (self && self->active_) {
      self->active_ = false;
      channel.messenger().setMessageHandler(channel.name(), {});
      emit self->errorReceived(e);
    }
  } catch (const std::exception& e) {
    // Any other failure, such as no handler answering (MissingPluginException), is only logged.
    // The stream stays active and keeps its handler.
    qCWarning(lcChannels).noquote()
        << "Listening on event channel" << channel.name() << "failed:" << e.what();
  }
}

EventStream::~EventStream() { cancel(); }

void EventStream::cancel() {
  if (!active_) return;
  active_ = false;
  messenger_->setMessageHandler(name_, {});
  // The call runs unawaited and callCancel logs its failure. It gets its own copies of the channel
  // and arguments, so it does not depend on this stream, which may be destroyed right after.
  callCancel(MethodChannel(*messenger_, name_, codec_), arguments_);
}

void EventStream::handleMessage(const QByteArray& message) {
  if (!active_) return;
  // An empty message is the host's end-of-stream marker.
  if (message.isEmpty()) {
    active_ = false;
    messenger_->setMessageHandler(name_, {});
    emit done();
    return;
  }
  EncodableValue value;
  try {
    // An error envelope comes out as a PlatformException and is emitted without ending the stream.
    // A malformed message is dropped with a warning.
    value = codec_.decodeEnvelope(message);
  } catch (const PlatformException& e) {
    emit errorReceived(e);
    return;
  } catch (const CodecException& e) {
    qCWarning(lcChannels).noquote()
        << "Dropped a malformed event on channel" << name_ << "-" << e.what();
    return;
  }
  emit eventReceived(value);
}

}  // namespace kestrix::platform
