#pragma once

#include <memory>

#include "l10n/catalogue_loader.h"
#include "l10n/locale_codes.h"
#include "l10n/unsupported_locale_error.h"

namespace kestrix::l10n {

// Loads the catalogues of one generated family (`Localizations`, e.g. AppLocalizations)
// by locale: only the language code counts, so every country of a supported language gets
// that language's catalogue.
template <class Localizations>
class LocalizationsDelegate {
 public:
  // Whether the locale's language is one of the family's languages.
  static bool isSupported(const LocaleCodes& locale) {
    return Localizations::family().languages.contains(locale.languageCode());
  }

  // The catalogue of the locale's language, its localeName being the language code.
  // Throws UnsupportedLocaleError, naming the locale as given, for any other language.
  // Parsing happens once per language and process; every call returns a new, immutable view.
  static std::shared_ptr<Localizations> load(const LocaleCodes& locale) {
    const CatalogueFamily& family = Localizations::family();
    const QString code = locale.languageCode();
    if (!family.languages.contains(code)) throw UnsupportedLocaleError(family.name, locale.text());
    return std::make_shared<Localizations>(sharedCatalogue(family, code));
  }
};

}  // namespace kestrix::l10n
