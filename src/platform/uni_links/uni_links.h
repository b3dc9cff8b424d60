#pragma once

#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The universal-link service of the host. The App asks for the link that launched it with
// "getInitialLink" on the method channel "<application identifier>/uni_links" (text, or null
// when there was none); the host sends each link received while the App runs as one text
// event on the event channel "<application identifier>/uni_links/events". Links are read
// tolerantly; empty text is an empty URL. A light handle: the messenger must outlive it and
// its subscriptions.
class UniLinks {
 public:
  // A link of the stream; nullopt for a null event.
  using LinkHandler = std::function<void(std::optional<QUrl> uri)>;
  // A failure on the stream: the host's error (PlatformException) or a link that is not a
  // valid URI (std::invalid_argument).
  using ErrorHandler = std::function<void(std::exception_ptr error)>;

  UniLinks(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString methodChannelName(const QString& applicationIdentifier);
  static QString eventChannelName(const QString& applicationIdentifier);

  // The link that launched the App, or nullopt. Throws PlatformException when the host
  // answers with an error, MissingPluginException when it has no universal-link service,
  // std::invalid_argument when its answer is not text or not a valid URI.
  QCoro::Task<std::optional<QUrl>> getInitialUri() const;

  // Subscribes to the links received from now on. Events that are neither text nor null are
  // ignored with a debug line. The handlers run in a slot and must not throw. The subscription lasts until the returned stream is cancelled
  // or destroyed, or the host ends it.
  std::unique_ptr<EventStream> listen(LinkHandler onLink, ErrorHandler onError) const;

 private:
  MethodChannel methods_;
  EventChannel events_;
};

}  // namespace kestrix::platform
