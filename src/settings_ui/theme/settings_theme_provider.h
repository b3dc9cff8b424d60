#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <qqml.h>

#include "settings_ui/theme/settings_look.h"
#include "settings_ui/theme/settings_theme.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::settings_ui {

// How the App builds the settings theme from the theme in force where the module stands.
class SettingsThemeFactory : public QObject {
  Q_OBJECT

 public:
  using Function = std::function<SettingsTheme(const shared_ui::ThemeData& inForce)>;
  explicit SettingsThemeFactory(Function create, QObject* parent = nullptr)
      : QObject(parent), create_(std::move(create)) {}

  SettingsTheme create(const shared_ui::ThemeData& inForce) const { return create_(inForce); }

 private:
  Function create_;
};

// The attached property `SettingsThemeProvider`: an item sets
// `SettingsThemeProvider.themeFactory` and everything inside it gets the App's settings theme;
// `SettingsThemes.of(item)` (QML) or `SettingsThemeProvider::of` gives the look of an item.
class SettingsThemeProvider : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::settings_ui::SettingsThemeFactory* themeFactory READ themeFactory WRITE setThemeFactory NOTIFY
                 themeFactoryChanged)

 public:
  using QObject::QObject;

  static SettingsThemeProvider* qmlAttachedProperties(QObject* object) { return new SettingsThemeProvider(object); }

  // The nearest provider's theme for the theme in force at `item`; with no provider above,
  // the default theme (no field set).
  static SettingsTheme of(const QQuickItem* item);

  SettingsThemeFactory* themeFactory() const { return factory_; }
  void setThemeFactory(SettingsThemeFactory* factory);

 signals:
  void themeFactoryChanged();

 private:
  QPointer<SettingsThemeFactory> factory_;
};

// The QML singleton `SettingsThemes`.
class SettingsThemes : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The look of the settings pages at `item`.
  Q_INVOKABLE kestrix::settings_ui::SettingsLook of(QQuickItem* item) const;
};

}  // namespace kestrix::settings_ui

QML_DECLARE_TYPEINFO(kestrix::settings_ui::SettingsThemeProvider, QML_HAS_ATTACHED_PROPERTIES)
