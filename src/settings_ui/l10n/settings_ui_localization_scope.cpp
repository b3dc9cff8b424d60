/*
 * Keeps the settings catalogue in step with the App's language. follow() runs once at construction
 * and again on each languageChanged from the App's scope. It loads each language code's catalogue
 * at most once and emits languageChanged only when the shown catalogue changes.
 */
#include "settings_ui/l10n/settings_ui_localization_scope.h"

#include "settings_ui/l10n/settings_ui_localizations_lookup.h"

namespace kestrix::settings_ui {

SettingsUiLocalizationScope::SettingsUiLocalizationScope(l10n::LocalizationScope& appLanguage, QObject* parent)
    : QObject(parent), appLanguage_(&appLanguage) {
  connect(&appLanguage, &l10n::LocalizationScope::languageChanged, this, &SettingsUiLocalizationScope::follow);
  follow();
}

void SettingsUiLocalizationScope::follow() {
  // The QPointer becomes null once the App's scope is destroyed, so later calls do nothing.
  if (!appLanguage_) return;
  const QString code = appLanguage_->languageCode();
  auto& texts = loaded_[code];
  // If loading throws, the slot stays empty and texts_ is unchanged, so a later switch to that
  // code tries again.
  if (!texts) texts = lookupSettingsUiLocalizations(l10n::LocaleCodes(code));
  // Switching to the language already shown sends no signal.
  if (texts == texts_) return;
  texts_ = texts;
  emit languageChanged();
}

}  // namespace kestrix::settings_ui
