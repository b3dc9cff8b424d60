#pragma once

#include <memory>

#include "l10n/locale_codes.h"
#include "l10n/settings_ui_localizations.h"

namespace kestrix::settings_ui {

// Whether the settings catalogue has the locale's language ("ar", "de", "en", "es", "fr",
// "it", "pl" or "pt"); country and script play no part.
bool isSupportedBySettingsUiLocalizations(const l10n::LocaleCodes& locale);

// The settings catalogue of the locale's language. Any other language throws
// l10n::UnsupportedLocaleError: "SettingsUiLocalizations.delegate failed to load
// unsupported locale "<locale>". ..."
std::shared_ptr<l10n::SettingsUiLocalizations> lookupSettingsUiLocalizations(const l10n::LocaleCodes& locale);

}  // namespace kestrix::settings_ui
