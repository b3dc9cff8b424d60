/*
 * Keeps a locale's codes exactly as given. Qt's normalised language is derived only on demand, so
 * lookups can compare normalised codes while messages quote the original ones.
 */
#include "l10n/locale_codes.h"

namespace kestrix::l10n {

LocaleCodes::LocaleCodes(QString languageCode, QString countryCode)
    : language_(std::move(languageCode)), country_(std::move(countryCode)) {}

LocaleCodes::LocaleCodes(const QLocale& locale)
    : language_(QLocale::languageToCode(locale.language())),
      country_(locale.territory() == QLocale::AnyTerritory ? QString()
                                                           : QLocale::territoryToCode(locale.territory())) {}

QString LocaleCodes::languageCode() const {
  // Qt maps a code it cannot recognise to AnyLanguage. That case returns the stored code
  // unchanged.
  const QLocale::Language language = QLocale::codeToLanguage(language_);
  return language == QLocale::AnyLanguage ? language_ : QLocale::languageToCode(language);
}

QString LocaleCodes::text() const {
  return country_.isEmpty() ? language_ : language_ + u'_' + country_;
}

}  // namespace kestrix::l10n
