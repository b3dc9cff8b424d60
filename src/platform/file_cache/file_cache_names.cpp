/*
 * Turns keys into ids and file names and back. An id is the 64 lowercase hex characters of a
 * SHA-256, and a file name is an id plus an optional lowercase extension.
 */
#include "platform/file_cache/file_cache_names.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace kestrix::platform {
namespace {

const QRegularExpression& cachedFileName() {
  // Only lowercase names match, which is the form fileCacheId and sanitizedFileExtension produce.
  // "<id>.tmp" matches, but "<id>.JPG" or a 63-character name does not and yields no id.
  static const QRegularExpression pattern(QStringLiteral("^([0-9a-f]{64})(\\.[a-z0-9]{1,10})?$"));
  return pattern;
}

}  // namespace

QString fileCacheId(const QString& key) {
  // toHex produces lowercase digits, so every id matches the pattern above.
  return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString fileCacheFileName(const QString& id, const QString& extension) {
  return extension.isEmpty() ? id : id + u'.' + extension;
}

QString fileCacheIdOfFileName(const QString& fileName) {
  const QRegularExpressionMatch match = cachedFileName().match(fileName);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString sanitizedFileExtension(QString extension) {
  if (extension.startsWith(u'.')) extension.remove(0, 1);
  static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
  return usable.match(extension).hasMatch() ? extension.toLower() : QString();
}

QString fileExtensionOfUrl(const QUrl& url) {
  const QString path = url.path();
  const QString last = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype dot = last.lastIndexOf(u'.');
  // A dot at position 0, as in ".hidden", or no dot at all gives no extension. "a.tar.gz" gives
  // "gz".
  return dot <= 0 ? QString() : sanitizedFileExtension(last.mid(dot + 1));
}

}  // namespace kestrix::platform
