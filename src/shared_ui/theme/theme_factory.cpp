/*
 * Forwards each request to a theme builder: light() and lightNew(width) to the two theme classes,
 * sharedTheme() to createSharedTheme on the given theme.
 */
#include "shared_ui/theme/theme_factory.h"

#include "shared_ui/theme/kestrix_theme.h"
#include "shared_ui/theme/kestrix_theme_new.h"

namespace kestrix::shared_ui {

ThemeData ThemeFactory::light() { return KestrixTheme::light(); }

ThemeData ThemeFactory::lightNew(double screenWidth) const { return KestrixThemeNew::lightNew(screenWidth); }

SharedTheme ThemeFactory::sharedTheme(const ThemeData& theme) const { return createSharedTheme(theme); }

}  // namespace kestrix::shared_ui
