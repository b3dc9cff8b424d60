#pragma once

#include <qcoro/qcorotask.h>

#include <QString>
#include <functional>
#include <optional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::platform {

// A named channel of plain messages over a messenger, with a message codec (the standard one
// by default, or one extended with record types). A light handle; the messenger must
// outlive it and its sends in flight.
class BasicMessageChannel {
 public:
  // Answers one message; call it exactly once, now or later, from any thread.
  using MessageReply = std::function<void(const EncodableValue& reply)>;
  using MessageHandler = std::function<void(const EncodableValue& message, MessageReply reply)>;

  BasicMessageChannel(BinaryMessenger& messenger, QString name, StandardMessageCodec codec = {});

  const QString& name() const { return name_; }

  // Sends `message`; the decoded reply, or nullopt when no handler answered. Throws
  // CodecException for a value the codec cannot write or a malformed reply.
  QCoro::Task<std::optional<EncodableValue>> send(EncodableValue message) const;

  // Installs the handler of messages from the other side; an empty function removes it.
  // A message that does not decode, a handler that throws and a reply that does not encode
  // are logged and answered with no reply.
  void setMessageHandler(MessageHandler handler) const;

 private:
  BinaryMessenger* messenger_;
  QString name_;
  StandardMessageCodec codec_;
};

}  // namespace kestrix::platform
