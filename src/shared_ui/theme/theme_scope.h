#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <qqml.h>

#include "shared_ui/theme/shared_theme.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

// The theme in force for an item, as the QML attached property `KitTheme`:
//   Item { KitTheme.theme: KitThemes.lightNew(width) }   // applies a theme to a subtree
//   color: KitTheme.theme.colorScheme.primary              // reads the theme in force
//   KitTheme.shared.dialogBlur                             // the shared widget theme
// An item takes the theme set on it, else its parent item's, else KestrixTheme::light().
// `moduleThemes` (set by ModulesThemeProvider) makes `shared` the application's shared
// theme built from the theme in force; without it `shared` is empty.
class ThemeScope : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::ThemeData theme READ theme WRITE setTheme RESET resetTheme NOTIFY themeChanged)
  Q_PROPERTY(bool moduleThemes READ moduleThemes WRITE setModuleThemes NOTIFY moduleThemesChanged)
  Q_PROPERTY(kestrix::shared_ui::SharedTheme shared READ shared NOTIFY sharedChanged)

 public:
  explicit ThemeScope(QObject* attachee);

  static ThemeScope* qmlAttachedProperties(QObject* object);
  // The scope of `object`, created when `create` is set and it has none yet.
  static ThemeScope* of(QObject* object, bool create = true);

  ThemeData theme() const;
  void setTheme(const ThemeData& theme);
  void resetTheme();

  bool moduleThemes() const;
  void setModuleThemes(bool provided);

  SharedTheme shared() const;

 signals:
  void themeChanged();
  void moduleThemesChanged();
  void sharedChanged();

 private:
  void followParent();
  void inheritedThemeChanged();
  void inheritedModuleThemesChanged();

  QPointer<QQuickItem> item_;
  QPointer<ThemeScope> parentScope_;
  QMetaObject::Connection parentThemeConnection_;
  QMetaObject::Connection parentModulesConnection_;
  std::optional<ThemeData> theme_;
  std::optional<bool> moduleThemes_;
};

}  // namespace kestrix::shared_ui

QML_DECLARE_TYPEINFO(kestrix::shared_ui::ThemeScope, QML_HAS_ATTACHED_PROPERTIES)
