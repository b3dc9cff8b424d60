/*
 * Reads a location's file whole when the provider is made. It goes through filePath, so only file
 * and qrc locations can be read.
 */
#include "kestrix_ad_blocker/item_provider.h"

#include <QFile>

#include "kestrix_ad_blocker/file_location.h"

namespace kestrix::ad_blocker {

ItemProvider::ItemProvider(QUrl location, QByteArray contents)
    : location_(std::move(location)), contents_(std::move(contents)) {}

std::optional<ItemProvider> ItemProvider::withContentsOf(const QUrl& location) {
  const QString path = filePath(location);
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray contents = file.readAll();
  // readAll does not report a failed read by itself, so the device error decides whether the
  // contents are kept.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return ItemProvider(location, std::move(contents));
}

}  // namespace kestrix::ad_blocker
