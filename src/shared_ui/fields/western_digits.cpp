/*
 * Maps each Arabic-Indic or Extended Arabic-Indic digit to a Western one by its offset from that
 * block's zero.
 */
#include "shared_ui/fields/western_digits.h"

namespace kestrix::shared_ui {

QString westernDigits(const QString& text) {
  QString western = text;
  for (QChar& c : western) {
    const char16_t code = c.unicode();
    for (const char16_t zero : {u'\u0660', u'\u06F0'}) {
      // An offset of 7 from either zero gives '7'.
      if (code >= zero && code <= zero + 9) c = QChar(char16_t(u'0' + (code - zero)));
    }
  }
  return western;
}

}  // namespace kestrix::shared_ui
