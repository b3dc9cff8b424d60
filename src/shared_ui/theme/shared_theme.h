#pragma once

#include <QMetaType>
#include <QVariant>
#include <optional>

#include "shared_ui/theme/dialog_background_blur_style.h"
#include "shared_ui/theme/filled_button_style.h"
#include "shared_ui/theme/loading_view_style.h"

namespace kestrix::shared_ui {

// The shared widget module's theme, each part optional. The empty value (every part unset)
// is what a kit widget sees when no module theme is provided above it. In QML the parts
// read as `undefined` when unset.
class SharedTheme {
  Q_GADGET
  Q_PROPERTY(QVariant dialogBlur READ dialogBlurVariant)
  Q_PROPERTY(QVariant loadingView READ loadingViewVariant)

 public:
  // The dialog background style's blur (a dialog background style holds nothing else).
  std::optional<DialogBackgroundBlurStyle> dialogBlur;
  std::optional<LoadingViewStyle> loadingView;
  std::optional<FilledButtonStyle> filledButton;

  bool isEmpty() const { return !dialogBlur && !loadingView && !filledButton; }

  friend bool operator==(const SharedTheme&, const SharedTheme&) = default;

 private:
  QVariant dialogBlurVariant() const { return dialogBlur ? QVariant::fromValue(*dialogBlur) : QVariant(); }
  QVariant loadingViewVariant() const { return loadingView ? QVariant::fromValue(*loadingView) : QVariant(); }
};

// The application's shared theme for the theme in force (`theme`): blurred dialog
// backdrops (sigma 50, black at 70 %), the loading view (radius 24, the primary container
// colour, white at 50 %) and the filled button (dark bold 18 on teal, foreground the
// on-primary-container colour or else on-primary; radius 30, 240 x 64).
class ThemeData;
SharedTheme createSharedTheme(const ThemeData& theme);

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::SharedTheme)
