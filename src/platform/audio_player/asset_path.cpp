/*
 * Checks an asset path before any player passes it on.
 */
#include "platform/audio_player/asset_path.h"

#include <QStringList>
#include <stdexcept>

namespace kestrix::platform {

void checkAssetPath(const QString& assetPath) {
  const QStringList parts = assetPath.split(QLatin1Char('/'));
  // Splitting on '/' turns a doubled or trailing slash into an empty part, so "a//b.mp3" and "a/"
  // fail just like a ".." part.
  const bool relative = !assetPath.isEmpty() && !assetPath.startsWith(QLatin1Char('/')) &&
                        !assetPath.contains(QLatin1Char(':')) && !parts.contains(QStringLiteral("..")) &&
                        !parts.contains(QString());
  if (!relative) throw std::invalid_argument("An asset path is relative to the App's assets");
}

}  // namespace kestrix::platform
