#pragma once

#include <QString>

namespace kestrix::shared_ui {

// A field's maximum length, applied to the text after its formatter: a longer text is
// refused (the old text stays) when the old text was already full, else cut to the limit.
// A limit below 1 means none. Lengths count whole characters (l10n/whole_characters.h), so a
// cut never halves an emoji or parts a letter from its accent.
QString limitLength(const QString& oldText, const QString& newText, int maximumLength);

}  // namespace kestrix::shared_ui
