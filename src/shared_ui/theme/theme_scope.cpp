/*
 * Resolves the theme for each QML item along its chain of parent items. A scope holds an optional
 * theme and an optional moduleThemes flag of its own; where one is unset it reads the parent
 * item's scope, falling back to a static default theme and false. Each scope listens to its parent
 * scope's signals and re-emits them only while it has no value of its own, so changes flow down
 * until a subtree overrides them, and reparenting re-links the chain.
 */
#include "shared_ui/theme/theme_scope.h"

#include "shared_ui/theme/kestrix_theme.h"

namespace kestrix::shared_ui {
namespace {

const ThemeData& defaultTheme() {
  static const ThemeData theme = KestrixTheme::light();
  return theme;
}

}  // namespace

// Only a QQuickItem attachee follows a parent; for any other object item_ stays null and the scope
// sees only its own values or the defaults.
ThemeScope::ThemeScope(QObject* attachee) : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
  if (item_) {
    connect(item_, &QQuickItem::parentChanged, this, &ThemeScope::followParent);
    followParent();
  }
}

ThemeScope* ThemeScope::qmlAttachedProperties(QObject* object) { return new ThemeScope(object); }

ThemeScope* ThemeScope::of(QObject* object, bool create) {
  if (!object) return nullptr;
  return qobject_cast<ThemeScope*>(qmlAttachedPropertiesObject<ThemeScope>(object, create));
}

void ThemeScope::followParent() {
  // The old links are dropped first so a scope never hears a former parent.
  disconnect(parentThemeConnection_);
  disconnect(parentModulesConnection_);
  QQuickItem* parent = item_ ? item_->parentItem() : nullptr;
  // of() creates the parent's scope when it has none, and that scope links to its own parent in
  // turn, so the chain reaches the root.
  parentScope_ = parent ? of(parent) : nullptr;
  if (parentScope_) {
    parentThemeConnection_ =
        connect(parentScope_, &ThemeScope::themeChanged, this, &ThemeScope::inheritedThemeChanged);
    parentModulesConnection_ =
        connect(parentScope_, &ThemeScope::moduleThemesChanged, this, &ThemeScope::inheritedModuleThemesChanged);
  }
  // Emitted unconditionally, since the new parent may resolve to different values.
  inheritedThemeChanged();
  inheritedModuleThemesChanged();
}

void ThemeScope::inheritedThemeChanged() {
  if (theme_) return;
  emit themeChanged();
  emit sharedChanged();
}

void ThemeScope::inheritedModuleThemesChanged() {
  if (moduleThemes_) return;
  emit moduleThemesChanged();
  emit sharedChanged();
}

ThemeData ThemeScope::theme() const {
  if (theme_) return *theme_;
  return parentScope_ ? parentScope_->theme() : defaultTheme();
}

void ThemeScope::setTheme(const ThemeData& theme) {
  if (theme_ == theme) return;
  theme_ = theme;
  emit themeChanged();
  emit sharedChanged();
}

void ThemeScope::resetTheme() {
  if (!theme_) return;
  theme_.reset();
  emit themeChanged();
  emit sharedChanged();
}

bool ThemeScope::moduleThemes() const {
  if (moduleThemes_) return *moduleThemes_;
  return parentScope_ && parentScope_->moduleThemes();
}

void ThemeScope::setModuleThemes(bool provided) {
  if (moduleThemes_ == provided) return;
  moduleThemes_ = provided;
  emit moduleThemesChanged();
  emit sharedChanged();
}

SharedTheme ThemeScope::shared() const { return moduleThemes() ? createSharedTheme(theme()) : SharedTheme{}; }

}  // namespace kestrix::shared_ui
