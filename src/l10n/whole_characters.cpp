#include "l10n/whole_characters.h"

#include <QTextBoundaryFinder>

namespace kestrix::l10n {
namespace {

// The UTF-16 position after the first `count` characters of `text`, or from its end, before
// its last `count`.
qsizetype boundaryAfter(const QString& text, qsizetype count, bool fromEnd) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  if (fromEnd) finder.toEnd();
  qsizetype position = finder.position();
  for (qsizetype i = 0; i < count && position >= 0; ++i) {
    position = fromEnd ? finder.toPreviousBoundary() : finder.toNextBoundary();
  }
  if (position < 0) return fromEnd ? 0 : text.size();
  return position;
}

}  // namespace

qsizetype characterCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype count = 0;
  while (finder.toNextBoundary() >= 0) ++count;
  return count;
}

QString firstCharacters(const QString& text, qsizetype count) {
  return text.left(boundaryAfter(text, count, false));
}

QString lastCharacters(const QString& text, qsizetype count) {
  return text.mid(boundaryAfter(text, count, true));
}

}  // namespace kestrix::l10n
