/*
 * Delivers deep links from the host to the App over an event channel, buffering them while nobody
 * listens. sendLink hands each link straight to an active sink, or otherwise queues it. onListen
 * keeps the new sink and drains the queue in arrival order. onCancel drops the sink, so later
 * links queue again.
 */
#include "analytics/native_host/deep_link_event_source.h"

#include "analytics/native_context/analytics_platform_impl.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_sink.h"

namespace kestrix::analytics {

std::shared_ptr<DeepLinkEventSource> DeepLinkEventSource::install(
    platform::BinaryMessenger& hostMessenger) {
  // Shared ownership: the channel keeps the source as its stream handler, and the caller keeps the
  // returned pointer to call sendLink.
  auto source = std::make_shared<DeepLinkEventSource>();
  platform::EventChannel(hostMessenger,
                         QString::fromLatin1(AnalyticsPlatformImpl::kLinkChannelName))
      .setStreamHandler(source);
  return source;
}

void DeepLinkEventSource::sendLink(const QString& referringApplication, const QString& url) {
  platform::EncodableValue event(platform::EncodableMap{
      {QStringLiteral("referringApplication"), referringApplication},
      {QStringLiteral("url"), url},
  });
  // A sink that is held but no longer active also falls through to the queue.
  if (sink_ && sink_->isActive()) {
    sink_->success(event);
    return;
  }
  pending_.push_back(std::move(event));
  // Drops the oldest link once the queue passes kMaxPending: after 17 unsent links the first is
  // gone and 16 remain.
  if (pending_.size() > kMaxPending) pending_.pop_front();
}

void DeepLinkEventSource::onListen(const platform::EncodableValue&,
                                   std::shared_ptr<platform::EventSink> sink) {
  sink_ = std::move(sink);
  while (!pending_.empty()) {
    sink_->success(pending_.front());
    pending_.pop_front();
  }
}

void DeepLinkEventSource::onCancel(const platform::EncodableValue&) { sink_.reset(); }

}  // namespace kestrix::analytics
