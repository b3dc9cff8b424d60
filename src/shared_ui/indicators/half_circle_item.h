#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include "shared_ui/indicators/half_circle_shape.h"

namespace kestrix::shared_ui {

// Fills the HalfCircleShape of its own size with a colour: the header of HalfCircleWidget.
// The arc's centre follows the layout helpers (getMiddle of the item's view, the process's
// screenWidth). The corners of its rectangle are rounded by `cornerRadius` (a card's corners,
// drawn by the header itself, which a renderer without shader effects cannot clip round).
class HalfCircleItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(double shapeHeight READ shapeHeight WRITE setShapeHeight NOTIFY shapeHeightChanged)
  Q_PROPERTY(double centreOffset READ centreOffset WRITE setCentreOffset NOTIFY centreOffsetChanged)
  Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

 public:
  explicit HalfCircleItem(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;
  // The arc's lowest point in item coordinates.
  Q_INVOKABLE QPointF lowestPoint() const;

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  double shapeHeight() const { return shapeHeight_; }
  void setShapeHeight(double height);
  double centreOffset() const { return centreOffset_; }
  void setCentreOffset(double offset);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius);

 signals:
  void colorChanged();
  void shapeHeightChanged();
  void centreOffsetChanged();
  void cornerRadiusChanged();

 private:
  HalfCircleShape shape() const;

  QColor color_ = Qt::white;
  double shapeHeight_ = 0.0;
  double centreOffset_ = 70.0;
  double cornerRadius_ = 0.0;
};

}  // namespace kestrix::shared_ui
