/*
 * Validates URLs before any launcher sees them, using a fixed message that never includes the URL.
 */
#include "platform/url_launcher/malformed_url_exception.h"

namespace kestrix::platform {

MalformedUrlException::MalformedUrlException() : std::invalid_argument("The URL is malformed") {}

void MalformedUrlException::check(const QUrl& url) {
  if (!url.isValid() || url.isRelative()) throw MalformedUrlException();
  const QString scheme = url.scheme();
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
  // "http:foo" has a scheme but no host, so it fails here; "mailto:a@b" passes because only web
  // schemes need a host.
  if (web && url.host().isEmpty()) throw MalformedUrlException();
}

}  // namespace kestrix::platform
