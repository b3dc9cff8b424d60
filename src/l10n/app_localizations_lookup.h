#pragma once

#include <memory>

#include "l10n/app_localizations.h"
#include "l10n/locale_codes.h"

namespace kestrix::l10n {

// The application catalogue of a locale's language ("ar", "de", "en", "es", "fr", "it",
// "pl" or "pt"); throws UnsupportedLocaleError for any other language.
std::shared_ptr<AppLocalizations> lookupAppLocalizations(const LocaleCodes& locale);

}  // namespace kestrix::l10n
