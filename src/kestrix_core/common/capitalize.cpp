#include "kestrix_core/common/capitalize.h"

namespace kestrix::core {
namespace {

// Length in UTF-16 units of the first character (two for a surrogate pair).
qsizetype firstCharacterLength(const QString& text) {
  return text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString capitalize(const QString& text) {
  if (text.isEmpty()) return text;
  const qsizetype head = firstCharacterLength(text);
  return text.left(head).toUpper() + text.mid(head);
}

QString capitalizeWord(const QString& text) {
  if (text.isEmpty()) return text;
  const qsizetype head = firstCharacterLength(text);
  return text.left(head).toUpper() + text.mid(head).toLower();
}

}  // namespace kestrix::core
