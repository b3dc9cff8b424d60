#pragma once

#include <QString>
#include <atomic>
#include <optional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/standard_method_codec.h"

namespace kestrix::platform {

// The host side's outlet of one event stream, handed to EventStreamHandler::onListen.
// Usable from any thread; inert once the stream is cancelled, re-listened or ended.
class EventSink {
 public:
  EventSink(BinaryMessenger& messenger, QString channel, StandardMethodCodec codec);

  // Sends one event. Throws CodecException for a value the codec cannot write.
  void success(const EncodableValue& event);
  // Sends one error event.
  void error(const QString& code, const std::optional<QString>& message = {},
             const EncodableValue& details = {});
  // Ends the stream (an empty message) and makes the sink inert.
  void endOfStream();
  bool isActive() const { return active_; }
  void deactivate() { active_ = false; }

 private:
  void post(const QByteArray& message);

  BinaryMessenger* messenger_;
  QString channel_;
  StandardMethodCodec codec_;
  std::atomic_bool active_ = true;
};

}  // namespace kestrix::platform
