/*
 * Builds the message "METHOD url: response body larger than N bytes" with the URL redacted, and
 * keeps the limit and the redacted URL for callers.
 */
#include "platform/http/http_response_too_large_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::platform {

// The URL is redacted both for the message and for url_, so neither shows private segments; the
// limit is filled by its own arg() call because it is a number.
HttpResponseTooLargeException::HttpResponseTooLargeException(const QByteArray& method,
                                                             const QUrl& url, qint64 limitBytes,
                                                             int privateTrailingSegments)
    : std::runtime_error(QStringLiteral("%1 %2: response body larger than %3 bytes")
                             .arg(QString::fromLatin1(method),
                                  redactedUrl(url, privateTrailingSegments))
                             .arg(limitBytes)
                             .toStdString()),
      limitBytes_(limitBytes),
      url_(redactedUrl(url, privateTrailingSegments)) {}

}  // namespace kestrix::platform
