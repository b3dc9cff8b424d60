#pragma once

#include <QString>

namespace kestrix::l10n {

// Cutting text to a length by whole characters, as a reader counts them: a letter with its
// combining marks ("e" + U+0301), an emoji of two UTF-16 units, a flag or an emoji sequence
// is one character (a grapheme cluster), and a cut never falls inside one, so no shown text
// holds half a character.

// The number of characters of `text`.
qsizetype characterCount(const QString& text);
// The first `count` characters of `text` (all of it when it has no more).
QString firstCharacters(const QString& text, qsizetype count);
// The last `count` characters of `text` (all of it when it has no more).
QString lastCharacters(const QString& text, qsizetype count);

}  // namespace kestrix::l10n
