/*
 * Scrolls an opened expansion tile into view. scrollToExpansionTile waits kDelay on the tile's UI
 * clock and then calls scrollTo. scrollTo finds the enclosing Flickable, maps the tile's top into
 * content coordinates, and animates contentY there with a cubic ease over kDuration.
 */
#include "shared_ui/scaffolds/kit_scrolling.h"

#include <QEasingCurve>
#include <QPointer>
#include <QPropertyAnimation>
#include <algorithm>

#include "platform/async/clock.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::shared_ui {

namespace {

QQuickItem* contentItemOf(const QQuickItem* flickable) {
  return flickable->property("contentItem").value<QQuickItem*>();
}

// The nearest Flickable whose content (not its own decorations) holds `item`.
QQuickItem* enclosingFlickable(QQuickItem* item) {
  QQuickItem* child = item;
  // child trails current by one level, so a Flickable counts only when the path up from the tile
  // enters it through its contentItem; a tile inside a scroll bar or other decoration skips that
  // Flickable for the next one up.
  for (QQuickItem* current = item->parentItem(); current; child = current, current = current->parentItem()) {
    if (current->inherits("QQuickFlickable") && contentItemOf(current) == child) return current;
  }
  return nullptr;
}

// The framework's default scrolling curve ("ease": cubic 0.25, 0.1, 0.25, 1.0).
QEasingCurve ease() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
  return curve;
}

void scrollTo(QQuickItem* tile) {
  QQuickItem* flickable = enclosingFlickable(tile);
  if (!flickable) return;
  const double top = tile->mapToItem(contentItemOf(flickable), QPointF()).y();
  // Example: originY 0, no margins, contentHeight 1000 and height 400 give a range of 0 to 600, so
  // a tile at y 800 scrolls only to 600.
  const double first = flickable->property("originY").toDouble() - flickable->property("topMargin").toDouble();
  const double last = flickable->property("originY").toDouble() + flickable->property("contentHeight").toDouble() +
                      flickable->property("bottomMargin").toDouble() - flickable->height();
  auto* animation = new QPropertyAnimation(flickable, "contentY", flickable);
  animation->setDuration(int(KitScrolling::kDuration.count()));
  animation->setEasingCurve(ease());
  // std::clamp needs low ≤ high; when the content is shorter than the view, last falls below first
  // and the max makes the target first.
  animation->setEndValue(std::clamp(top, first, std::max(first, last)));
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

void scrollToExpansionTile(QQuickItem* tile) {
  if (!tile || !tile->window()) return;
  uiClock(tile).singleShot(KitScrolling::kDelay, tile, [tile] {
    if (tile->window()) scrollTo(tile);
  });
}

}  // namespace kestrix::shared_ui
