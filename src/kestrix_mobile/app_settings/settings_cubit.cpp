/*
 * Keeps the app's settings in a HydratedCubit. Every setter builds the next state with
 * SettingsState::copyWith and emits it. The device locale comes from an injected function that is
 * called whenever a device language is needed, so a test can supply its own locale.
 */
#include "kestrix_mobile/app_settings/settings_cubit.h"

#include <QVariantMap>

#include "kestrix_mobile/app_settings/app_language.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

SettingsCubit::SettingsCubit(platform::SnapshotStore* store, DeviceLocale deviceLocale, QObject* parent)
    : platform::HydratedCubit<SettingsState>(QString::fromLatin1(kStorageName), SettingsState{}, store, parent),
      deviceLocale_(std::move(deviceLocale)) {
  // A restored snapshot without a locale code gets the device language at once. This is what makes
  // localeCode always present after construction.
  if (!state().localeCode) setLocale(std::nullopt);
}

QVariantList SettingsCubit::languages() const {
  QVariantList rows;
  for (const AppLanguage& language : appLanguages()) {
    rows.append(QVariantMap{{QStringLiteral("code"), language.code},
                            {QStringLiteral("nativeName"), language.nativeName}});
  }
  return rows;
}

void SettingsCubit::setLocale(std::optional<QString> code) {
  // A null code resolves to the device language at call time. For example, a device locale of
  // "fr_CA" stores "fr", while one of "ko_KR" stores "en".
  emitState(state().copyWith(std::nullopt, std::nullopt, code ? std::move(code) : deviceLanguage()));
}

void SettingsCubit::setChatParameter(QString value) {
  emitState(state().copyWith(std::move(value), std::nullopt, std::nullopt));
}

void SettingsCubit::setCtaInAppPageShown() { emitState(state().copyWith(std::nullopt, true, std::nullopt)); }

void SettingsCubit::chooseLanguage(const QVariant& code) {
  // QML passes undefined for the system-default row. An invalid or null QVariant therefore means
  // system default, and any other value is converted with toString.
  const bool systemDefault = !code.isValid() || code.isNull();
  setLocale(systemDefault ? std::nullopt : std::optional<QString>(code.toString()));
  // The event records "system" rather than the device code that was resolved, so the report
  // reflects what the user chose.
  const QString reported = systemDefault ? QStringLiteral("system") : code.toString();
  platform::trackEvent(QStringLiteral("LanguageSelected"), {{"language", reported.toStdString()}});
}

// deviceLocale_ is called on every use, so a system locale that has changed is picked up by the
// next reset to the system default.
QString SettingsCubit::deviceLanguage() const { return detectDeviceLanguage(deviceLocale_()); }

}  // namespace kestrix::mobile
