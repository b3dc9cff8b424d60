#pragma once

#include <QLocale>
#include <memory>

#include "l10n/app_localizations.h"

namespace kestrix::l10n {

// The application catalogue of a locale's language ("ar", "de", "en", "es", "fr", "it",
// "pl" or "pt"); throws UnsupportedLocaleError for any other language.
std::shared_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);

}  // namespace kestrix::l10n
