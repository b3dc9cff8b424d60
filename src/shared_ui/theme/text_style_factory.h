#pragma once

#include <QObject>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The QML singleton `TextStyles`: the functions of TextStyles for screens,
//   KitText { textStyle: TextStyles.getDarkBold(18) }
class TextStyleFactory : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE kestrix::shared_ui::TextStyle getDarkBold(double size) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle getLightBold(double size) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle getDark(double size, double opacity = 1.0) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle getLight(double size, double opacity = 1.0) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle getPrimaryBold(double size) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle getCriticalBolt() const;
  // `style` in another colour or weight.
  Q_INVOKABLE kestrix::shared_ui::TextStyle withColor(const kestrix::shared_ui::TextStyle& style,
                                                      const QColor& color) const;
  Q_INVOKABLE kestrix::shared_ui::TextStyle withWeight(const kestrix::shared_ui::TextStyle& style,
                                                       int weight) const;
  // `style` in the nearest colour that is readable on `background` (contrast::readableColor):
  // for colours a screen picks itself.
  Q_INVOKABLE kestrix::shared_ui::TextStyle readableOn(const kestrix::shared_ui::TextStyle& style,
                                                       const QColor& background) const;
  // `style` over a coloured surface (a page's header): in its own colour where that is
  // readable there, else white (contrast::contrastingColor). A fully transparent surface
  // tells nothing and keeps the style.
  Q_INVOKABLE kestrix::shared_ui::TextStyle contrastingOn(const kestrix::shared_ui::TextStyle& style,
                                                          const QColor& surface) const;
  // A style of the system font "Moderat" in any size, weight and colour (letter spacing 0).
  Q_INVOKABLE kestrix::shared_ui::TextStyle make(double size, int weight, const QColor& color) const;
};

}  // namespace kestrix::shared_ui
