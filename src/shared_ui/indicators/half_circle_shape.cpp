#include "shared_ui/indicators/half_circle_shape.h"

#include <QRectF>

namespace kestrix::shared_ui {

QPainterPath HalfCircleShape::clipPath() const {
  const QPointF centre(centreX(), -centreOffset);
  const double r = radius();
  QPainterPath path;
  path.moveTo(centre);
  // From angle 0 (the right end) clockwise on screen through the bottom to the left end.
  path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0.0, -180.0);
  path.closeSubpath();
  return path;
}

}  // namespace kestrix::shared_ui
