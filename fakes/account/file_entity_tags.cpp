/*
 * Hashes a file into a quoted entity tag and caches it per path, hashing again only when size or
 * modification time changes.
 */
#include "fakes/account/file_entity_tags.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kestrix::fakes {

QByteArray FileEntityTags::tagOf(const QString& path) {
  const QFileInfo info(path);
  const auto found = known_.constFind(path);
  if (found != known_.cend() && found->size == info.size() && found->modified == info.lastModified()) {
    return found->tag;
  }
  QFile file(path);
  QCryptographicHash digest(QCryptographicHash::Sha256);
  // A failed open or read returns empty and is not cached, so the next call tries again.
  if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file)) return {};
  // Sixteen digest bytes as 32 hex characters, quoted: 34 bytes in all.
  const QByteArray tag = '"' + digest.result().toHex().left(32) + '"';
  known_.insert(path, {info.size(), info.lastModified(), tag});
  return tag;
}

}  // namespace kestrix::fakes
