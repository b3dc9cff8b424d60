#pragma once

#include <QPainterPath>
#include <QSizeF>

namespace kestrix::shared_ui {

// The header shape of HalfCircleWidget: the lower half of a circle whose centre lies
// `centreOffset` above the widget's top edge, radius `height` + `centreOffset`, so its
// lowest point touches the bottom edge. The centre's x is `middle` - (`screenWidth` -
// width) / 2: half the widget's own width whenever the view's width is the screen width.
struct HalfCircleShape {
  QSizeF size;
  double height = 0.0;
  double centreOffset = 70.0;
  double middle = 0.0;
  double screenWidth = 0.0;

  double centreX() const { return middle - (screenWidth - size.width()) / 2; }
  double radius() const { return height + centreOffset; }
  // The half-disc path (not yet cut to the widget's rectangle).
  QPainterPath clipPath() const;
};

}  // namespace kestrix::shared_ui
