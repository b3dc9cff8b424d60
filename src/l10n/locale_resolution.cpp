/*
 * Picks the first preferred locale whose normalised language is supported, so the country never
 * affects the choice.
 */
#include "l10n/locale_resolution.h"

#include "l10n/locale_codes.h"

namespace kestrix::l10n {

QString resolveLanguage(const QList<QLocale>& preferred, const QStringList& supported, const QString& fallback) {
  for (const QLocale& locale : preferred) {
    const QString code = LocaleCodes(locale).languageCode();
    if (supported.contains(code)) return code;
  }
  return fallback;
}

}  // namespace kestrix::l10n
