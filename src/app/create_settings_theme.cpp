/*
 * Builds the settings screens' theme from fixed colours, sizes and weights; every text style comes
 * from one helper, so all of them share the navy colour.
 */
#include "app/create_settings_theme.h"

namespace kestrix::app {
namespace {

const QColor kNavy(0x15, 0x1D, 0x51);

shared_ui::TextStyle navy(double size, int weight, const shared_ui::ThemeData& inForce) {
  // Fields that are not set here keep the values a default-constructed TextStyle gives them.
  shared_ui::TextStyle style;
  style.family = inForce.fontFamily;
  style.size = size;
  style.weight = weight;
  style.color = kNavy;
  return style;
}

}  // namespace

settings_ui::SettingsTheme createSettingsTheme(const shared_ui::ThemeData& inForce) {
  settings_ui::SettingsTheme theme;
  theme.logoAsset = QStringLiteral("assets/icons/kestrix-logo.png");
  // Weights follow the header's names: 400 is regular, 500 medium and 700 bold.
  theme.titleStyle = navy(24, 400, inForce);
  theme.headlineStyle = navy(32, 500, inForce);
  theme.bodyStyle = navy(17, 400, inForce);
  theme.menuItemStyle = settings_ui::SettingsMenuItemStyle{QColor(0x48, 0x44, 0xD4), navy(17, 500, inForce),
                                                           QColor(0xDC, 0xE0, 0xEF)};
  theme.ratingPageStyle = settings_ui::RatingPageStyle{QColor(0x48, 0x44, 0xD4), QColor(0xEE, 0xEE, 0xEE), 10.0};
  theme.deleteAccountPageStyle =
      settings_ui::DeleteAccountPageStyle{navy(17, 700, inForce), QColor(0xED, 0x5F, 0x59)};
  return theme;
}

}  // namespace kestrix::app
