/*
 * Paints a coloured half disc for QML. Each paint builds a HalfCircleShape from the item's current
 * width and height, its shapeHeight and centreOffset, and the layout helpers' middle and screen
 * width, then fills that half disc cut to the item's rounded rectangle. Each setter ignores an
 * unchanged value; otherwise it emits its notify signal and schedules a repaint.
 */
#include "shared_ui/indicators/half_circle_item.h"

#include <QPainter>

#include "platform/navigation/layout_helpers.h"
#include "shared_ui/indicators/half_circle_shape.h"

namespace kestrix::shared_ui {

HalfCircleItem::HalfCircleItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  // The centre's x depends on the width through centreX, so a width change moves the arc and needs
  // a repaint.
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
}

HalfCircleShape HalfCircleItem::shape() const {
  return {QSizeF(width(), height()), shapeHeight_, centreOffset_, platform::getMiddle(this), platform::screenWidth()};
}

void HalfCircleItem::paint(QPainter* painter) {
  QPainterPath visible;
  visible.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(shape().clipPath().intersected(visible), color_);
}

QPointF HalfCircleItem::lowestPoint() const {
  const HalfCircleShape s = shape();
  // The centre sits at y = -centreOffset, so the arc's bottom is at radius - centreOffset, which
  // is shapeHeight; e.g. height 100 and offset 70 give radius 170 and a lowest y of 100.
  return {s.centreX(), s.radius() - s.centreOffset};
}

void HalfCircleItem::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void HalfCircleItem::setShapeHeight(double height) {
  if (height == shapeHeight_) return;
  shapeHeight_ = height;
  emit shapeHeightChanged();
  update();
}

void HalfCircleItem::setCentreOffset(double offset) {
  if (offset == centreOffset_) return;
  centreOffset_ = offset;
  emit centreOffsetChanged();
  update();
}

void HalfCircleItem::setCornerRadius(double radius) {
  if (radius == cornerRadius_) return;
  cornerRadius_ = radius;
  emit cornerRadiusChanged();
  update();
}

}  // namespace kestrix::shared_ui
