#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "shared_ui/theme/text_style.h"

namespace kestrix::settings_ui {

// The menu rows: leading icon and ">" colour, row title, ink of a pressed row.
struct SettingsMenuItemStyle {
  std::optional<QColor> iconColor;
  std::optional<shared_ui::TextStyle> textStyle;
  std::optional<QColor> splashColor;
};

// The rating page: star colour, fill and corner radius of the feedback field.
struct RatingPageStyle {
  std::optional<QColor> accentColor;
  std::optional<QColor> fieldColor;
  std::optional<double> fieldRadius;
};

// The "Delete Account" text button: its text style and foreground in every state.
struct DeleteAccountPageStyle {
  std::optional<shared_ui::TextStyle> textStyle;
  std::optional<QColor> foregroundColor;
};

// What the App may style in the settings module; every field optional, and the value with
// none set is the module's default theme.
struct SettingsTheme {
  std::optional<QString> logoAsset;
  std::optional<shared_ui::TextStyle> titleStyle;
  std::optional<shared_ui::TextStyle> headlineStyle;
  std::optional<shared_ui::TextStyle> bodyStyle;
  std::optional<SettingsMenuItemStyle> menuItemStyle;
  std::optional<RatingPageStyle> ratingPageStyle;
  std::optional<DeleteAccountPageStyle> deleteAccountPageStyle;
};

}  // namespace kestrix::settings_ui
