#pragma once

#include <QColor>
#include <QMetaType>
#include <QSizeF>
#include <QVariant>
#include <optional>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The look of the kit's rounded buttons; every part optional. One type serves the plain,
// text and stateful buttons (the text style and the progress colour only matter to the
// last two). QML reads the resolved values: background teal #5CD6C0, size 344 x 48, no
// border, the framework's raised-button elevation 2, text dark bold 18, progress colour
// unset (the indicator's own).
class RoundedButtonStyle {
  Q_GADGET
  Q_PROPERTY(QColor background READ background CONSTANT)
  Q_PROPERTY(double width READ width CONSTANT)
  Q_PROPERTY(double height READ height CONSTANT)
  Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
  Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
  Q_PROPERTY(double elevation READ elevation CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::TextStyle textStyle READ textStyle CONSTANT)
  Q_PROPERTY(QVariant progressColor READ progressColorVariant CONSTANT)

 public:
  struct BorderSide {
    QColor color;
    double width = 1.0;
    friend bool operator==(const BorderSide&, const BorderSide&) = default;
  };

  static constexpr double kDefaultWidth = 344.0;
  static constexpr double kDefaultHeight = 48.0;
  static constexpr double kDefaultElevation = 2.0;

  std::optional<QColor> backgroundColor;
  std::optional<QSizeF> size;
  std::optional<BorderSide> border;
  std::optional<double> elevationValue;
  std::optional<TextStyle> text;
  std::optional<QColor> progress;

  QColor background() const;
  double width() const;
  double height() const;
  double borderWidth() const { return border ? border->width : 0.0; }
  QColor borderColor() const { return border ? border->color : QColor(Qt::transparent); }
  double elevation() const { return elevationValue.value_or(kDefaultElevation); }
  TextStyle textStyle() const;

  // The outlined button look: transparent, 1 point teal border, elevation 0, size unset.
  static RoundedButtonStyle transparent();
  // The outlined text-button look: background `background` or transparent, border `border`
  // or 1 point teal, size `width` or 344 by `height` or 48 (each on its own), elevation 0,
  // dark bold at `fontSize` in `textColor` or teal.
  static RoundedButtonStyle transparentText(std::optional<QColor> background = {},
                                            std::optional<BorderSide> border = {}, double fontSize = 18,
                                            std::optional<double> height = {},
                                            std::optional<QColor> textColor = {},
                                            std::optional<double> width = {});
  // The compact text-button look: 120 x 28, elevation 0, `bodySmall` (the small body text
  // style of the theme in force) at weight 700; background and border unset.
  static RoundedButtonStyle small(const TextStyle& bodySmall);
  // The stateful button's outlined look: teal dark bold 18, teal progress, transparent, 1
  // point teal border, elevation 0.
  static RoundedButtonStyle statefulTransparent();
  // The stateful button's purple look: white light bold 18, white progress, purple #483FDD,
  // no border, elevation 0.
  static RoundedButtonStyle statefulPurple();

  // A copy with the background replaced; size, border, elevation and text kept.
  RoundedButtonStyle withBackground(const QColor& color) const;

  friend bool operator==(const RoundedButtonStyle&, const RoundedButtonStyle&) = default;

 private:
  QVariant progressColorVariant() const { return progress ? QVariant::fromValue(*progress) : QVariant(); }
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::RoundedButtonStyle)
