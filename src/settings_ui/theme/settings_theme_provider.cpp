/*
 * Finds the settings theme for a QML item by walking up its parent chain to the nearest
 * `SettingsThemeProvider` with a factory, and feeds that factory the framework theme in force at
 * the starting item. `SettingsThemes::of` then merges the result with that same theme into a
 * `SettingsLook`.
 */
#include "settings_ui/theme/settings_theme_provider.h"

#include "shared_ui/theme/theme_scope.h"

namespace kestrix::settings_ui {

void SettingsThemeProvider::setThemeFactory(SettingsThemeFactory* factory) {
  // Setting the same factory again emits nothing.
  if (factory_ == factory) return;
  factory_ = factory;
  emit themeFactoryChanged();
}

SettingsTheme SettingsThemeProvider::of(const QQuickItem* item) {
  // A null item has no scope to ask, so the factory gets a default `ThemeData`.
  const shared_ui::ThemeData inForce = item ? shared_ui::ThemeScope::of(const_cast<QQuickItem*>(item))->theme()
                                            : shared_ui::ThemeData{};
  for (const QQuickItem* it = item; it; it = it->parentItem()) {
    auto* provider = qobject_cast<SettingsThemeProvider*>(
        qmlAttachedPropertiesObject<SettingsThemeProvider>(const_cast<QQuickItem*>(it), false));
    // A provider attached without a factory is skipped and the search goes on upward.
    if (provider && provider->themeFactory()) return provider->themeFactory()->create(inForce);
  }
  return {};
}

SettingsLook SettingsThemes::of(QQuickItem* item) const {
  const shared_ui::ThemeData inForce = item ? shared_ui::ThemeScope::of(item)->theme() : shared_ui::ThemeData{};
  return SettingsLook::resolve(SettingsThemeProvider::of(item), inForce);
}

}  // namespace kestrix::settings_ui
