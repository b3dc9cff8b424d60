#include "kestrix_mobile/deep_links/redact_uri.h"

#include <QUrl>

#include "platform/http/redacted_url.h"

namespace kestrix::mobile {

QString redactUri(const std::optional<QString>& link) {
  if (!link || link->isEmpty()) return QStringLiteral("empty uri");
  const QUrl url(*link, QUrl::StrictMode);
  if (!url.isValid()) return QStringLiteral("unparseable uri");
  // Without the scheme the text starts with "//" exactly when there is an authority.
  const QString authority =
      url.toString(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePort | QUrl::RemovePath |
                   QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded);
  return url.scheme() + QLatin1Char(':') + authority + platform::redactedPath(url);
}

}  // namespace kestrix::mobile
