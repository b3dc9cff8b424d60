/*
 * Client of the host's universal-link service. getInitialUri asks once over the method channel,
 * and listen subscribes to the event channel, turning each event into a QUrl or an error for the
 * caller's handlers. Both paths share parseLink, which gives an empty URL for empty text and
 * otherwise parses tolerantly, throwing std::invalid_argument for text that still fails. Channel
 * names derive from the application identifier: "com.example" gives "com.example/uni_links" and
 * "com.example/uni_links/events".
 */
#include "platform/uni_links/uni_links.h"

#include <QLoggingCategory>
#include <stdexcept>

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcUniLinks, "kestrix.platform.unilinks")

// The link's text as a URL; empty text is an empty URL. The error leaves the text out: a
// link may carry codes in its query.
QUrl parseLink(const QString& text) {
  // Empty text becomes an empty URL, not an error, so a host that sends "" has it handed on as a
  // link.
  if (text.isEmpty()) return QUrl();
  // Tolerant mode repairs common mistakes such as unencoded spaces instead of refusing them.
  QUrl url(text, QUrl::TolerantMode);
  if (!url.isValid()) throw std::invalid_argument("The universal link is not a valid URI");
  return url;
}

}  // namespace

UniLinks::UniLinks(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : methods_(messenger, methodChannelName(applicationIdentifier)),
      events_(messenger, eventChannelName(applicationIdentifier)) {}

QString UniLinks::methodChannelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/uni_links");
}

QString UniLinks::eventChannelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/uni_links/events");
}

QCoro::Task<std::optional<QUrl>> UniLinks::getInitialUri() const {
  const EncodableValue answer = co_await methods_.invokeMethod(QStringLiteral("getInitialLink"));
  // A null answer means the App was not launched by a link.
  if (answer.isNull()) co_return std::nullopt;
  const auto* text = answer.getIf<QString>();
  if (!text) throw std::invalid_argument("The launching universal link is not text");
  co_return parseLink(*text);
}

std::unique_ptr<EventStream> UniLinks::listen(LinkHandler onLink, ErrorHandler onError) const {
  // The returned stream owns the subscription and is the context of each connection below, so
  // destroying it disconnects these lambdas.
  std::unique_ptr<EventStream> stream = events_.receiveBroadcastStream();
  EventStream* context = stream.get();
  QObject::connect(context, &EventStream::eventReceived, context,
                   [onLink, onError](const EncodableValue& event) {
                     if (event.isNull()) {
                       onLink(std::nullopt);
                       return;
                     }
                     const auto* text = event.getIf<QString>();
                     if (!text) {
                       qCDebug(lcUniLinks) << "Ignored a universal-link event that is not text:"
                                           << event.typeName();
                       return;
                     }
                     std::optional<QUrl> url;
                     // Only a parse failure reaches onError; that event is dropped and the stream
                     // keeps running.
                     try {
                       url = parseLink(*text);
                     } catch (const std::invalid_argument&) {
                       onError(std::current_exception());
                       return;
                     }
                     onLink(std::move(url));
                   });
  QObject::connect(context, &EventStream::errorReceived, context,
                   [onError](const PlatformException& error) { onError(std::make_exception_ptr(error)); });
  QObject::connect(context, &EventStream::done, context,
                   [] { qCDebug(lcUniLinks) << "The host ended the universal-link stream"; });
  return stream;
}

}  // namespace kestrix::platform
