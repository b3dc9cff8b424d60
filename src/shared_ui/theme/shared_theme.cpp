/*
 * Builds the SharedTheme from a ThemeData. Most values are fixed; only the loading indicator
 * colour and the button foreground come from the theme's colour scheme.
 */
#include "shared_ui/theme/shared_theme.h"

#include "shared_ui/theme/contrast.h"
#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/text_styles.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

SharedTheme createSharedTheme(const ThemeData& theme) {
  const ColorScheme& scheme = theme.colorScheme;
  SharedTheme shared;
  // Brace order is sigmaX, sigmaY, color.
  shared.dialogBlur = DialogBackgroundBlurStyle{50.0, 50.0, kit_colors::withAlpha(Qt::black, 0.7)};
  shared.loadingView = LoadingViewStyle{24.0, scheme.primaryContainer, kit_colors::white50()};
  FilledButtonStyle button;
  button.textStyle = TextStyles::getDarkBold(18);
  button.backgroundColor = kit_colors::teal();
  // The scheme's colour where it can be read on the teal, else the text style's navy.
  const QColor foreground = scheme.onPrimaryContainerOrOnPrimary();
  // The check uses the button text's own size 18 and weight 700 against the teal background.
  button.foregroundColor = contrast::isReadable(foreground, {*button.backgroundColor}, 18, 700)
                               ? foreground
                               : button.textStyle->color;
  button.radius = 30.0;
  button.height = 64.0;
  button.width = 240.0;
  shared.filledButton = button;
  return shared;
}

}  // namespace kestrix::shared_ui
