/*
 * Resolves what the filled button draws from the shared theme, taking each unset part from fixed
 * defaults or from the base theme's colour scheme and text theme.
 */
#include "shared_ui/buttons/filled_button_look.h"

namespace kestrix::shared_ui {

FilledButtonLook FilledButtonLook::resolve(const SharedTheme& shared, const ThemeData& theme) {
  const FilledButtonStyle style = shared.filledButton.value_or(FilledButtonStyle{});
  FilledButtonLook look;
  look.radius = style.radius.value_or(20.0);
  look.width = style.width.value_or(240.0);
  look.height = style.height.value_or(54.0);
  look.background = style.backgroundColor.value_or(theme.colorScheme.primary);
  look.foreground = style.foregroundColor.value_or(theme.colorScheme.onPrimary);
  // The colour is applied after the text style is chosen, so a text style given in the shared
  // style loses its own colour to the foreground.
  look.textStyle = style.textStyle.value_or(theme.textTheme.labelLarge).withColor(look.foreground);
  return look;
}

}  // namespace kestrix::shared_ui
