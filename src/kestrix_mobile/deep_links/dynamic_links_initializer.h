#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream.h"
#include "platform/channels/method_channel.h"

namespace kestrix::mobile {

class AutoLoginHandler;

// The deep-link intake: the link that launched the app (the app channel's "initialLink") and
// the links the host sends later (text events on the deep-link event channel). Each link is
// reported to analytics ("DeepLinkEmpty", or "DeepLinkReceived" with the redacted "link");
// the query's "command" "auto-login-mobile" hands its "code" to the auto-login handler.
class DynamicLinksInitializer : public QObject {
  Q_OBJECT

 public:
  // The name of the host's deep-link event channel.
  static const QString eventChannelName;

  // The channels' messenger and `autoLogin` must outlive this object.
  DynamicLinksInitializer(platform::EventChannel events, platform::MethodChannel appChannel,
                          AutoLoginHandler& autoLogin, QObject* parent = nullptr);

  // Starts the request for the launching link (its failure is reported with captureException)
  // and the subscription to later links, and returns at once. Call once. Non-text events
  // are ignored with a debug line, errors on the stream are reported with captureException,
  // and the subscription stays for the life of this object.
  void initDynamicLinks();

  // The launching link, or none; fails when the host cannot answer "initialLink".
  QCoro::Task<std::optional<QString>> startUri();

 private:
  QCoro::Task<> handleStartUri();
  void onEvent(const platform::EncodableValue& event);
  void onRedirected(const std::optional<QString>& link);
  // Throws std::invalid_argument when `link` is not a valid URI.
  void handleUri(const QString& link);

  platform::EventChannel events_;
  platform::MethodChannel appChannel_;
  AutoLoginHandler* autoLogin_;
  std::unique_ptr<platform::EventStream> stream_;
};

}  // namespace kestrix::mobile
