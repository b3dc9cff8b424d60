#pragma once

#include <memory>

#include "analytics/native_context/analytics_platform.h"
#include "analytics/native_context/native_context_api.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_stream.h"

namespace kestrix::analytics {

// The native side over the App's messenger: the context query on the typed message channel
// and the deep links on the event channel "analytics/deep_link_events" (standard method
// codec), listened to from the first subscription on. The messenger must outlive it.
class AnalyticsPlatformImpl : public AnalyticsPlatform {
 public:
  static constexpr char kLinkChannelName[] = "analytics/deep_link_events";

  explicit AnalyticsPlatformImpl(platform::BinaryMessenger& messenger);
  ~AnalyticsPlatformImpl() override;

  QCoro::Task<NativeContext> getContext(bool collectDeviceId) override;
  platform::Subscription listenLinks(QObject* context,
                                     std::function<void(const LinkStreamItem&)> onItem) override;

 private:
  void startListening();

  platform::BinaryMessenger* messenger_;
  NativeContextApi api_;
  platform::Broadcast<LinkStreamItem> links_;
  std::unique_ptr<platform::EventStream> stream_;
};

}  // namespace kestrix::analytics
