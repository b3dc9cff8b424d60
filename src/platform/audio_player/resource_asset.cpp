/*
 * Reads an asset from the Qt resource system under the ":/" prefix, giving nullopt when the file
 * cannot be opened.
 */
#include "platform/audio_player/resource_asset.h"

#include <QFile>

namespace kestrix::platform {

std::optional<QByteArray> readResourceAsset(const QString& assetPath) {
  QFile file(QStringLiteral(":/") + assetPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace kestrix::platform
