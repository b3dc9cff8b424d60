#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

#include "l10n/localization_scope.h"
#include "l10n/settings_ui_localizations.h"

namespace kestrix::settings_ui {

// The settings module's texts in the App's language: it follows the App's
// LocalizationScope, so one language switch changes both catalogues. Screens bind to
// `texts` (e.g. `scope.texts.settingsPageTitle`).
class SettingsUiLocalizationScope : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::l10n::SettingsUiLocalizations* texts READ texts NOTIFY languageChanged)

 public:
  explicit SettingsUiLocalizationScope(l10n::LocalizationScope& appLanguage, QObject* parent = nullptr);

  l10n::SettingsUiLocalizations* texts() const { return texts_.get(); }

 signals:
  void languageChanged();

 private:
  void follow();

  QPointer<l10n::LocalizationScope> appLanguage_;
  std::shared_ptr<l10n::SettingsUiLocalizations> texts_;
  // Catalogues shown before stay alive: QML may still hold them while it rebinds.
  QHash<QString, std::shared_ptr<l10n::SettingsUiLocalizations>> loaded_;
};

}  // namespace kestrix::settings_ui
