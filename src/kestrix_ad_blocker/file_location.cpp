/*
 * Converts between Qt file paths and location URLs. A resource path ":/x/y" becomes qrc:/x/y and
 * maps back to ":/x/y"; any other path becomes a file URL.
 */
#include "kestrix_ad_blocker/file_location.h"

namespace kestrix::ad_blocker {

namespace {
const QString resourceScheme = QStringLiteral("qrc");
}

QUrl fileLocation(const QString& path) {
  if (!path.startsWith(QLatin1Char(':'))) return QUrl::fromLocalFile(path);
  QUrl location;
  location.setScheme(resourceScheme);
  location.setPath(path.mid(1));
  return location;
}

QString filePath(const QUrl& location) {
  if (location.scheme() == resourceScheme) return QLatin1Char(':') + location.path();
  return location.isLocalFile() ? location.toLocalFile() : QString();
}

}  // namespace kestrix::ad_blocker
