#pragma once

#include <QColor>
#include <QMetaType>

#include "shared_ui/theme/shared_theme.h"
#include "shared_ui/theme/text_style.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

// What the kit's filled button draws: the shared theme's filled-button style where it sets
// a part, else the button's defaults (radius 20, 240 x 54, the theme's primary colour with
// its on-primary text, the theme's large label text style). The text takes the foreground
// colour.
class FilledButtonLook {
  Q_GADGET
  Q_PROPERTY(double radius MEMBER radius CONSTANT)
  Q_PROPERTY(double width MEMBER width CONSTANT)
  Q_PROPERTY(double height MEMBER height CONSTANT)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::TextStyle textStyle MEMBER textStyle CONSTANT)

 public:
  double radius = 20.0;
  double width = 240.0;
  double height = 54.0;
  QColor background;
  QColor foreground;
  TextStyle textStyle;

  static FilledButtonLook resolve(const SharedTheme& shared, const ThemeData& theme);
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::FilledButtonLook)
