/*
 * Draws the score outline for QML. Each paint rebuilds a ScoreOutline from the item's size less
 * one stroke width, strokes the whole outline in the background colour, then strokes the progress
 * piece over it in the progress colour. Setters skip unchanged values; otherwise they emit their
 * signal and request a repaint.
 */
#include "shared_ui/indicators/score_outline_item.h"

#include <QPainter>
#include <QPen>

#include "shared_ui/indicators/score_outline.h"

namespace kestrix::shared_ui {

ScoreOutlineItem::ScoreOutlineItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ScoreOutlineItem::paint(QPainter* painter) {
  // Half a stroke is taken off each side; e.g. a 138 x 68 item with stroke 8 gives a 130 x 60
  // outline.
  const QSizeF size(width() - strokeWidth_, height() - strokeWidth_);
  // An item no wider or no taller than its stroke paints nothing.
  if (size.width() <= 0 || size.height() <= 0) return;
  const ScoreOutline outline(size, cornerRadius_);
  painter->setRenderHint(QPainter::Antialiasing);
  // Shifting by half a stroke puts the stroke's outer edge on the item's edge.
  painter->translate(strokeWidth_ / 2, strokeWidth_ / 2);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(backgroundColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter->drawPath(outline.outline());
  painter->setPen(QPen(progressColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawPath(outline.progressPath(progress_));
}

void ScoreOutlineItem::setProgress(double progress) {
  if (progress == progress_) return;
  progress_ = progress;
  emit progressChanged();
  update();
}

void ScoreOutlineItem::setProgressColor(const QColor& color) {
  if (color == progressColor_) return;
  progressColor_ = color;
  emit progressColorChanged();
  update();
}

void ScoreOutlineItem::setBackgroundColor(const QColor& color) {
  if (color == backgroundColor_) return;
  backgroundColor_ = color;
  emit backgroundColorChanged();
  update();
}

void ScoreOutlineItem::setStrokeWidth(double width) {
  if (width == strokeWidth_) return;
  strokeWidth_ = width;
  emit strokeWidthChanged();
  update();
}

void ScoreOutlineItem::setCornerRadius(double radius) {
  if (radius == cornerRadius_) return;
  cornerRadius_ = radius;
  emit cornerRadiusChanged();
  update();
}

}  // namespace kestrix::shared_ui
