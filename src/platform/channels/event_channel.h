#pragma once

#include <QString>
#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_stream.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/standard_method_codec.h"

namespace kestrix::platform {

// A named channel of events over a messenger (standard method codec by default). The
// listening side sends the method calls "listen" and "cancel" with its arguments; the other
// side sends success envelopes (events), error envelopes (errors) and an empty message at
// the end of the stream. A light handle; the messenger must outlive it and its streams.
class EventChannel {
 public:
  EventChannel(BinaryMessenger& messenger, QString name, StandardMethodCodec codec = {});

  const QString& name() const { return name_; }

  // Starts listening (sends "listen" with `arguments`). A refused "listen" is logged, emitted
  // as errorReceived() and ends the stream; with no handler on the other side it is only logged.
  std::unique_ptr<EventStream> receiveBroadcastStream(EncodableValue arguments = {}) const;

  // Answers "listen" and "cancel" with `handler`; nullptr removes it. A second "listen"
  // cancels the running stream first; "cancel" without one answers the error "error".
  void setStreamHandler(std::shared_ptr<EventStreamHandler> handler) const;

 private:
  BinaryMessenger* messenger_;
  QString name_;
  StandardMethodCodec codec_;
};

}  // namespace kestrix::platform
