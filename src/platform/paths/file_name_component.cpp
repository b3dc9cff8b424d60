/*
 * Validates single path names and maps any string to a fixed-length hashed name.
 */
#include "platform/paths/file_name_component.h"

#include <QCryptographicHash>

namespace kestrix::platform {

bool isFileNameComponent(QStringView name) {
  if (name.isEmpty() || name == u"." || name == u"..") return false;
  if (name.contains(u'/') || name.contains(QChar(0))) return false;
  // The limit counts UTF-8 bytes, not characters: 128 copies of "é" take 256 bytes and fail.
  return name.toUtf8().size() <= kMaxFileNameBytes;
}

QString digestFileNameComponent(const QString& value) {
  return QStringLiteral("sha256-") +
         QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace kestrix::platform
