#pragma once

#include <QColor>
#include <QMetaType>
#include <QVariant>
#include <optional>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The kit's filled button (the settings module's buttons): text style, colours (the same
// in every state), corner radius and size. Each part may be unset; the button then uses
// its own default.
class FilledButtonStyle {
  Q_GADGET

 public:
  std::optional<TextStyle> textStyle;
  std::optional<QColor> backgroundColor;
  std::optional<QColor> foregroundColor;
  std::optional<double> radius;
  std::optional<double> height;
  std::optional<double> width;

  friend bool operator==(const FilledButtonStyle&, const FilledButtonStyle&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::FilledButtonStyle)
