/*
 * Builds a transport failure's message from the method, the redacted URL, a short phrase for its
 * kind and the caller's detail, and keeps the kind and the redacted URL.
 */
#include "platform/http/http_transport_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::platform {

namespace {

// Other, and any value outside the enumerators, reads as "failed"; its break leads to the shared
// fallback after the switch.
QString kindText(HttpTransportException::Kind kind) {
  switch (kind) {
    case HttpTransportException::Kind::Timeout:
      return QStringLiteral("timed out");
    case HttpTransportException::Kind::Connection:
      return QStringLiteral("connection failed");
    case HttpTransportException::Kind::Tls:
      return QStringLiteral("TLS failed");
    case HttpTransportException::Kind::Cancelled:
      return QStringLiteral("cancelled");
    case HttpTransportException::Kind::Other:
      break;
  }
  return QStringLiteral("failed");
}

}  // namespace

// The four placeholders are filled in one arg() call, giving e.g. "GET <redacted URL> timed out
// (detail)"; the detail goes in unchanged.
HttpTransportException::HttpTransportException(Kind kind, const QByteArray& method,
                                               const QUrl& url, const QString& detail,
                                               int privateTrailingSegments)
    : std::runtime_error(QStringLiteral("%1 %2 %3 (%4)")
                             .arg(QString::fromLatin1(method),
                                  redactedUrl(url, privateTrailingSegments), kindText(kind), detail)
                             .toStdString()),
      kind_(kind),
      url_(redactedUrl(url, privateTrailingSegments)) {}

}  // namespace kestrix::platform
