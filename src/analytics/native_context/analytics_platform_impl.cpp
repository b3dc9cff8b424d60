/*
 * Serves the native side over one messenger. Context queries go straight to the typed API. Deep
 * links flow from the event channel into a broadcast that subscribers share. The channel is opened
 * only on the first listenLinks call, and the EventStream it returns lives as long as this object.
 */
#include "analytics/native_context/analytics_platform_impl.h"

#include "platform/channels/encodable_conversions.h"
#include "platform/channels/event_channel.h"

namespace kestrix::analytics {
namespace {

using platform::EncodableValue;

// Only a map can become data. A map that toJson rejects ends up as the same error item as a value
// that is not a map.
LinkStreamItem itemFor(const EncodableValue& event) {
  if (event.holds<platform::EncodableMap>()) {
    try {
      return LinkStreamItem{platform::toJson(event), std::nullopt};
    } catch (const std::invalid_argument&) {
      // A key that is not a text, or a value JSON cannot hold: reported below.
    }
  }
  // Error items carry null data, so a consumer has to check error before it reads data.
  return LinkStreamItem{nullptr, QStringLiteral("A deep link event is not a map with text keys")};
}

}  // namespace

AnalyticsPlatformImpl::AnalyticsPlatformImpl(platform::BinaryMessenger& messenger)
    : messenger_(&messenger), api_(messenger) {}

AnalyticsPlatformImpl::~AnalyticsPlatformImpl() = default;

QCoro::Task<NativeContext> AnalyticsPlatformImpl::getContext(bool collectDeviceId) {
  return api_.getContext(collectDeviceId);
}

platform::Subscription AnalyticsPlatformImpl::listenLinks(
    QObject* context, std::function<void(const LinkStreamItem&)> onItem) {
  // The subscriber is added before the stream starts, so it is already registered for the first
  // event. Events that came before the first subscription are not received, because nothing was
  // listening yet.
  auto subscription = links_.listen(context, std::move(onItem));
  if (!stream_) startListening();
  return subscription;
}

void AnalyticsPlatformImpl::startListening() {
  const platform::EventChannel channel(*messenger_, QString::fromLatin1(kLinkChannelName));
  stream_ = channel.receiveBroadcastStream();
  // The stream is the connection's context, so Qt drops both connections when stream_ is destroyed
  // along with this object; that is what makes capturing this sound.
  QObject::connect(stream_.get(), &platform::EventStream::eventReceived, stream_.get(),
                   [this](const EncodableValue& event) { links_.add(itemFor(event)); });
  QObject::connect(stream_.get(), &platform::EventStream::errorReceived, stream_.get(),
                   [this](const platform::PlatformException& error) {
                     // A host error goes out as an ordinary item, so every subscriber gets it and
                     // the stream keeps going.
                     links_.add(LinkStreamItem{nullptr, QString::fromUtf8(error.what())});
                   });
}

}  // namespace kestrix::analytics
