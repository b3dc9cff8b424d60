/*
 * Exposes the generic localization delegate's support check and loader for the settings catalogue,
 * so the rest of the module needs no delegate include.
 */
#include "settings_ui/l10n/settings_ui_localizations_lookup.h"

#include "l10n/localizations_delegate.h"

namespace kestrix::settings_ui {

using Delegate = l10n::LocalizationsDelegate<l10n::SettingsUiLocalizations>;

bool isSupportedBySettingsUiLocalizations(const l10n::LocaleCodes& locale) { return Delegate::isSupported(locale); }

std::shared_ptr<l10n::SettingsUiLocalizations> lookupSettingsUiLocalizations(const l10n::LocaleCodes& locale) {
  return Delegate::load(locale);
}

}  // namespace kestrix::settings_ui
