/*
 * Resolves the module's optional SettingsTheme against the theme in force into one SettingsLook of
 * concrete styles and colours. A given text style keeps its own fields but takes the theme's font
 * family. A missing one falls back to a role of the theme's text theme or colour scheme. Colours
 * the scheme lacks come from the three constants here.
 */
#include "settings_ui/theme/settings_look.h"

namespace kestrix::settings_ui {
namespace {

// The surface-container and inverse-surface roles of a light scheme, which our colour
// scheme does not carry.
const QColor kSurfaceContainer(0xF3, 0xED, 0xF7);
const QColor kInverseSurface(0x31, 0x30, 0x33);
const QColor kOnInverseSurface(0xF4, 0xEF, 0xF4);

// A settings style takes the family (and what else it leaves open) from the theme.
shared_ui::TextStyle inTheme(shared_ui::TextStyle style, const shared_ui::ThemeData& inForce) {
  // The family is always overwritten, so any family set in the module's theme is replaced.
  style.family = inForce.fontFamily;
  return style;
}

}  // namespace

SettingsLook SettingsLook::resolve(const SettingsTheme& theme, const shared_ui::ThemeData& inForce) {
  const auto& text = inForce.textTheme;
  const auto& scheme = inForce.colorScheme;
  // Fallbacks are used as they are and are not passed through inTheme.
  auto styled = [&](const std::optional<shared_ui::TextStyle>& style, const shared_ui::TextStyle& fallback) {
    return style ? inTheme(*style, inForce) : fallback;
  };
  // Missing style groups become default-constructed ones, so each field below needs only its own
  // value_or.
  const SettingsMenuItemStyle menu = theme.menuItemStyle.value_or(SettingsMenuItemStyle{});
  const RatingPageStyle rating = theme.ratingPageStyle.value_or(RatingPageStyle{});
  const DeleteAccountPageStyle deletion = theme.deleteAccountPageStyle.value_or(DeleteAccountPageStyle{});
  // The accent colours icons and stars unless the menu or rating style gives its own colour.
  const QColor accent = scheme.primaryContainer;

  SettingsLook look;
  look.logoAsset = theme.logoAsset.value_or(QString());
  look.titleStyle = styled(theme.titleStyle, inForce.appBarTitleStyle);
  look.deleteHeaderStyle = styled(theme.headlineStyle, text.titleLarge);
  shared_ui::TextStyle restoreTitle = text.titleLarge;
  // The restore title differs from the delete header only in its fallback: titleLarge at size 26,
  // weight 600.
  restoreTitle.size = 26;
  restoreTitle.weight = 600;
  look.restoreTitleStyle = styled(theme.headlineStyle, restoreTitle);
  look.ratingHeadlineStyle = styled(theme.headlineStyle, text.headlineLarge);
  look.deleteBodyStyle = styled(theme.bodyStyle, text.bodyMedium);
  // Without a body style the restore texts take no style of their own: the plain text.
  shared_ui::TextStyle plain;
  plain.family = inForce.fontFamily;
  // Without a body style, the restore texts get the theme's family and no other field.
  look.restoreBodyStyle = styled(theme.bodyStyle, plain);
  look.menuTextStyle = styled(menu.textStyle, text.labelLarge);
  look.feedbackHintStyle = styled(theme.bodyStyle, text.labelLarge);
  look.iconColor = menu.iconColor.value_or(accent);
  // One menu icon colour tints both icons and arrows; without it, icons take the accent and arrows
  // take onSurface.
  look.arrowColor = menu.iconColor.value_or(scheme.onSurface);
  look.arrowStyle = text.labelLarge.withColor(look.arrowColor);
  look.splashColor = menu.splashColor.value_or(kSurfaceContainer);
  look.starColor = rating.accentColor.value_or(accent);
  look.fieldColor = rating.fieldColor.value_or(kSurfaceContainer);
  // Without a radius, the field corners are square.
  look.fieldRadius = rating.fieldRadius.value_or(0.0);
  shared_ui::TextStyle button = styled(deletion.textStyle, text.labelLarge);
  // The foreground colour is applied after styling, so it overrides any colour in the deletion
  // text style.
  if (deletion.foregroundColor) button.color = *deletion.foregroundColor;
  look.deleteButtonStyle = button;
  look.surfaceColor = scheme.surface;
  // The inverse colours always come from the constants; neither theme can change them.
  look.inverseSurfaceColor = kInverseSurface;
  look.onInverseSurfaceColor = kOnInverseSurface;
  return look;
}

}  // namespace kestrix::settings_ui
