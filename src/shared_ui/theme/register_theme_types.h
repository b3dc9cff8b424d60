#pragma once

namespace kestrix::shared_ui {

// Registers the theme's QML types under Kestrix.SharedUi: the attached `KitTheme`, the
// singletons `TextStyles`, `KitColors` and `KitThemes`, and the value types of themes.
void registerThemeTypes();

}  // namespace kestrix::shared_ui
