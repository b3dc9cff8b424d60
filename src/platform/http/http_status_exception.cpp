/*
 * Formats an unusable status as "METHOD url: answered N", with the URL redacted, and keeps the
 * status and the redacted URL for callers.
 */
#include "platform/http/http_status_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::platform {

// For example a DELETE answered 500 reads "DELETE <redacted URL>: answered 500".
HttpStatusException::HttpStatusException(const QByteArray& method, const QUrl& url,
                                         int statusCode, int privateTrailingSegments)
    : std::runtime_error(QStringLiteral("%1 %2: answered %3")
                             .arg(QString::fromLatin1(method),
                                  redactedUrl(url, privateTrailingSegments))
                             .arg(statusCode)
                             .toStdString()),
      statusCode_(statusCode),
      url_(redactedUrl(url, privateTrailingSegments)) {}

}  // namespace kestrix::platform
