/*
 * Registers the theme types with QML under the module Kestrix.SharedUi, version 1.0. KitTheme
 * cannot be created: QML that tries to instantiate it gets the given message, so it is reachable
 * only as an attached property. Each singleton factory returns a new parentless object, which the
 * QML engine then owns.
 */
#include "shared_ui/theme/register_theme_types.h"

#include <QQmlEngine>

#include "shared_ui/theme/kit_markup.h"
#include "shared_ui/theme/kit_palette.h"
#include "shared_ui/theme/text_style_factory.h"
#include "shared_ui/theme/theme_factory.h"
#include "shared_ui/theme/theme_scope.h"

namespace kestrix::shared_ui {

void registerThemeTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  qmlRegisterUncreatableType<ThemeScope>(uri, 1, 0, "KitTheme", QStringLiteral("KitTheme is an attached property"));
  // The factory runs once per engine, so each engine gets its own instance.
  qmlRegisterSingletonType<TextStyleFactory>(uri, 1, 0, "TextStyles",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new TextStyleFactory; });
  qmlRegisterSingletonType<KitPalette>(uri, 1, 0, "KitColors",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new KitPalette; });
  qmlRegisterSingletonType<KitMarkup>(uri, 1, 0, "KitMarkup",
                                      [](QQmlEngine*, QJSEngine*) -> QObject* { return new KitMarkup; });
  qmlRegisterSingletonType<ThemeFactory>(uri, 1, 0, "KitThemes",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new ThemeFactory; });
}

}  // namespace kestrix::shared_ui
