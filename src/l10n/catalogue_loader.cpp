/*
 * Loads message catalogues from resource files. loadCatalogue opens and parses a file on every
 * call, while sharedCatalogue keeps results keyed by the resolved resource path.
 */
#include "l10n/catalogue_loader.h"

#include <QFile>
#include <QHash>
#include <mutex>

#include "l10n/catalogue_error.h"

namespace kestrix::l10n {

std::shared_ptr<const MessageCatalogue> loadCatalogue(const CatalogueFamily& family, const QString& languageCode) {
  QFile file(family.resourcePath(languageCode));
  if (!file.open(QIODevice::ReadOnly)) {
    throw CatalogueError("no catalogue file " + file.fileName().toStdString());
  }
  return std::make_shared<const MessageCatalogue>(
      MessageCatalogue::fromJson(file.readAll(), family.messages, languageCode));
}

std::shared_ptr<const MessageCatalogue> sharedCatalogue(const CatalogueFamily& family, const QString& languageCode) {
  static std::mutex mutex;
  static QHash<QString, std::shared_ptr<const MessageCatalogue>> loaded;
  const QString path = family.resourcePath(languageCode);
  std::lock_guard lock(mutex);
  // operator[] inserts an empty slot first. If loading throws, the slot stays empty and the next
  // call tries again, and holding the lock makes concurrent first uses load only once.
  auto& slot = loaded[path];
  if (!slot) slot = loadCatalogue(family, languageCode);
  return slot;
}

}  // namespace kestrix::l10n
