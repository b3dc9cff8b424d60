#pragma once

#include <QString>
#include <deque>
#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/event_stream_handler.h"

namespace kestrix::analytics {

// The host's side of the deep-link event channel "analytics/deep_link_events": sends each
// deep link to the App as a map {"referringApplication": text, "url": text}. Links sent
// while the App does not listen are kept (the latest kMaxPending) and sent when it starts.
class DeepLinkEventSource : public platform::EventStreamHandler {
 public:
  static constexpr std::size_t kMaxPending = 16;

  // Makes a source and installs it as the channel's stream handler on the host's messenger.
  static std::shared_ptr<DeepLinkEventSource> install(platform::BinaryMessenger& hostMessenger);

  void sendLink(const QString& referringApplication, const QString& url);

  void onListen(const platform::EncodableValue& arguments,
                std::shared_ptr<platform::EventSink> sink) override;
  void onCancel(const platform::EncodableValue& arguments) override;

 private:
  std::shared_ptr<platform::EventSink> sink_;
  std::deque<platform::EncodableValue> pending_;
};

}  // namespace kestrix::analytics
