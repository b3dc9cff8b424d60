#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "kestrix_mobile/app_settings/settings_state.h"
#include "platform/state/hydrated.h"

namespace kestrix::mobile {

// The app's own settings (not the settings module's holder of the same name), persisted
// under "SettingsCubit". After creation `localeCode` is always present: the stored choice, or
// the device's language (one of the eight, else "en"), which is then stored too.
class SettingsCubit : public platform::HydratedCubit<SettingsState> {
  Q_OBJECT
  // The interface language's code.
  Q_PROPERTY(QString localeCode READ localeCode NOTIFY stateChanged)
  // The language sheet's rows: {code, nativeName} in the sheet's order.
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)

 public:
  using DeviceLocale = std::function<QLocale()>;
  static constexpr auto kStorageName = "SettingsCubit";

  explicit SettingsCubit(platform::SnapshotStore* store = nullptr, DeviceLocale deviceLocale = &QLocale::system,
                         QObject* parent = nullptr);

  QString localeCode() const { return state().localeCode.value_or(QString()); }
  QVariantList languages() const;

  // The language `code`, or the device's language when there is none.
  void setLocale(std::optional<QString> code);
  void setChatParameter(QString value);
  void setCtaInAppPageShown();
  bool isCtaInAppPageShown() const { return state().ctaInAppPageShown; }

  // A row of the language sheet was chosen: `code` a language code, or undefined for the
  // system-default row. Sets the language and reports "LanguageSelected" with "language"
  // (the code, or "system").
  Q_INVOKABLE void chooseLanguage(const QVariant& code);

 private:
  QString deviceLanguage() const;

  DeviceLocale deviceLocale_;
};

}  // namespace kestrix::mobile
