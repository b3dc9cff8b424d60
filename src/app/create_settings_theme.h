#pragma once

#include "settings_ui/theme/settings_theme.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::app {

// The App's settings theme: the logo, navy texts (titles 24, headlines 32 medium, bodies
// 17), the menu and rating page in #4844D4 with #DCE0EF ink and an #EEEEEE field of radius
// 10, and the delete button red #ED5F59 in navy bold 17. The texts name no font family:
// they take the family of the theme in force (`inForce`).
settings_ui::SettingsTheme createSettingsTheme(const shared_ui::ThemeData& inForce);

}  // namespace kestrix::app
