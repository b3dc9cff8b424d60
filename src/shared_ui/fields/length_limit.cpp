/*
 * Keeps a field's text within a limit counted in whole characters.
 */
#include "shared_ui/fields/length_limit.h"

#include "l10n/whole_characters.h"

namespace kestrix::shared_ui {

QString limitLength(const QString& oldText, const QString& newText, int maximumLength) {
  if (maximumLength < 1 || l10n::characterCount(newText) <= maximumLength) return newText;
  // With a limit of 3, old "abc" and new "abcd" keep "abc"; old "ab" and new "abcd" give "abc".
  if (l10n::characterCount(oldText) == maximumLength) return oldText;
  return l10n::firstCharacters(newText, maximumLength);
}

}  // namespace kestrix::shared_ui
