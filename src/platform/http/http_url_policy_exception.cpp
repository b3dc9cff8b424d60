/*
 * Builds the refusal message for a URL outside the policy, naming the method and the redacted URL,
 * and keeps the redacted URL for callers.
 */
#include "platform/http/http_url_policy_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::platform {

HttpUrlPolicyException::HttpUrlPolicyException(const QByteArray& method, const QUrl& url,
                                               int privateTrailingSegments)
    : std::runtime_error(
          QStringLiteral("Refused %1 %2: only https, or http to a loopback host, is allowed")
              .arg(QString::fromLatin1(method), redactedUrl(url, privateTrailingSegments))
              .toStdString()),
      url_(redactedUrl(url, privateTrailingSegments)) {}

}  // namespace kestrix::platform
