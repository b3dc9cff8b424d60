#pragma once

#include <QObject>
#include <functional>

#include <qcoro/qcorotask.h>

#include "analytics/native_context/link_stream_item.h"
#include "analytics/native_context/native_context.h"
#include "platform/async/broadcast.h"

namespace kestrix::analytics {

// What the analytics client asks of the native side: the native context and the stream of
// deep links.
class AnalyticsPlatform {
 public:
  virtual ~AnalyticsPlatform() = default;

  // Throws PlatformException or CodecException when the host cannot answer (see
  // NativeContextApi::getContext).
  virtual QCoro::Task<NativeContext> getContext(bool collectDeviceId) = 0;

  // Subscribes to the deep-link stream; the first subscription starts listening to the host.
  // Items arrive from the event loop; `context` bounds the subscription.
  virtual platform::Subscription listenLinks(QObject* context,
                                             std::function<void(const LinkStreamItem&)> onItem) = 0;
};

}  // namespace kestrix::analytics
