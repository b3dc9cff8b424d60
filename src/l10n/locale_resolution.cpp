#include "l10n/locale_resolution.h"

namespace kestrix::l10n {

QString languageCodeOf(const QLocale& locale) { return QLocale::languageToCode(locale.language()); }

QString localeText(const QLocale& locale) { return locale.bcp47Name().replace(u'-', u'_'); }

QString resolveLanguage(const QList<QLocale>& preferred, const QStringList& supported, const QString& fallback) {
  for (const QLocale& locale : preferred) {
    const QString code = languageCodeOf(locale);
    if (supported.contains(code)) return code;
  }
  return fallback;
}

}  // namespace kestrix::l10n
