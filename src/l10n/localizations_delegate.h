#pragma once

#include <QLocale>
#include <memory>

#include "l10n/catalogue_loader.h"
#include "l10n/locale_resolution.h"
#include "l10n/unsupported_locale_error.h"

namespace kestrix::l10n {

// Loads the catalogues of one generated family (`Localizations`, e.g. AppLocalizations)
// by locale: only the language code counts, so every country and script of a supported
// language gets that language's catalogue.
template <class Localizations>
class LocalizationsDelegate {
 public:
  // Whether the locale's language is one of the family's languages.
  static bool isSupported(const QLocale& locale) {
    return Localizations::family().languages.contains(languageCodeOf(locale));
  }

  // The catalogue of the locale's language, its localeName being the language code.
  // Throws UnsupportedLocaleError for any other language. Parsing happens once per
  // language and process; every call returns a new, immutable view.
  static std::shared_ptr<Localizations> load(const QLocale& locale) {
    const CatalogueFamily& family = Localizations::family();
    const QString code = languageCodeOf(locale);
    if (!family.languages.contains(code)) throw UnsupportedLocaleError(family.name, localeText(locale));
    return std::make_shared<Localizations>(sharedCatalogue(family, code));
  }
};

}  // namespace kestrix::l10n
