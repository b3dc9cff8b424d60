#pragma once

#include <memory>

#include "platform/channels/encodable_value.h"
#include "platform/channels/event_sink.h"

namespace kestrix::platform {

// The host side of an event channel: starts and stops the events of one listener.
class EventStreamHandler {
 public:
  virtual ~EventStreamHandler() = default;

  // The other side listens: send events to `sink` until onCancel. Throw PlatformException
  // to refuse (the listener gets it as an error).
  virtual void onListen(const EncodableValue& arguments, std::shared_ptr<EventSink> sink) = 0;
  // The other side stopped listening. Throw PlatformException to report a failure.
  virtual void onCancel(const EncodableValue& arguments) = 0;
};

}  // namespace kestrix::platform
