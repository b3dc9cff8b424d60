#pragma once

class QQuickItem;

namespace kestrix::l10n {
class LocalizationScope;
}

namespace kestrix::platform {
class QmlHaptics;
class Route;
}

namespace kestrix::mobile {

class SettingsCubit;

// Reports "LanguageSelectorOpened" and puts the language sheet (route "LanguageSelector",
// barrier black at 45 %) on the navigator nearest to `context`, closed with `context` (when
// that item goes or its page leaves); a row chosen there gives a selection click through
// `haptics` and goes to `cubit`. Answers the sheet's route, or null
// outside a navigator. All three must outlive the sheet.
platform::Route* showLanguageSelector(QQuickItem* context, SettingsCubit& cubit, l10n::LocalizationScope& localization,
                                      platform::QmlHaptics& haptics);

// Registers Kestrix.AppSettings: the language sheet and the SettingsCubit type.
void registerAppSettingsTypes();

}  // namespace kestrix::mobile
