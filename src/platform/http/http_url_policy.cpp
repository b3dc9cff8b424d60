/*
 * Decides whether a URL may be requested: https to any host, plain http only to "localhost" or a
 * loopback address, and requireAllowedHttpUrl throws HttpUrlPolicyException for everything else.
 */
#include "platform/http/http_url_policy.h"

#include <QHostAddress>

#include "platform/http/http_url_policy_exception.h"

namespace kestrix::platform {

bool isLoopbackHost(const QString& host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  // Any other host name parses as a null address and is refused, so a name that merely resolves to
  // loopback does not count as loopback.
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

bool isAllowedHttpUrl(const QUrl& url) {
  // Invalid URLs and URLs without a host, such as file paths, are refused before the scheme is
  // looked at.
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == u"https") return true;
  return url.scheme() == u"http" && isLoopbackHost(url.host());
}

void requireAllowedHttpUrl(const QByteArray& method, const QUrl& url,
                           int privateTrailingSegments) {
  if (!isAllowedHttpUrl(url)) throw HttpUrlPolicyException(method, url, privateTrailingSegments);
}

}  // namespace kestrix::platform
