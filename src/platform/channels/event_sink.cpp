/*
 * Sends the host side's events for one stream over the messenger. Each event is encoded by the
 * codec and posted with a callback that ignores any reply. success and error send only while the
 * sink is active. endOfStream clears the flag atomically, so its empty message goes out at most
 * once, even when threads race.
 */
#include "platform/channels/event_sink.h"

namespace kestrix::platform {

EventSink::EventSink(BinaryMessenger& messenger, QString channel, StandardMethodCodec codec)
    : messenger_(&messenger), channel_(std::move(channel)), codec_(std::move(codec)) {}

void EventSink::success(const EncodableValue& event) {
  if (active_) post(codec_.encodeSuccessEnvelope(event));
}

void EventSink::error(const QString& code, const std::optional<QString>& message,
                      const EncodableValue& details) {
  if (active_) post(codec_.encodeErrorEnvelope(code, message, details));
}

void EventSink::endOfStream() {
  if (active_.exchange(false)) post(QByteArray());
}

void EventSink::post(const QByteArray& message) {
  messenger_->send(channel_, message, [](std::optional<QByteArray>) {});
}

}  // namespace kestrix::platform
