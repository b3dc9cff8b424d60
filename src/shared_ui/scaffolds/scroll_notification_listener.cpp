/*
 * Routes Flickable scrolling up to listener items. When a listener completes, watch walks its
 * subtree and marks each item. It hooks childrenChanged so later children get walked too, and
 * gives each Flickable a ScrollRelay. The relay calls dispatch, which climbs parentItem from the
 * Flickable and offers the offset to each listener until one consumes it.
 */
#include "shared_ui/scaffolds/scroll_notification_listener.h"

#include <QVariant>

#include "shared_ui/scaffolds/scroll_relay.h"

namespace kestrix::shared_ui {

namespace {

// The mark lives on the item, so nested listeners share it. An item is connected once, and every
// listener above it still hears it through dispatch climbing.
constexpr char kWatchedProperty[] = "kestrixScrollWatched";

bool markOnce(QQuickItem* item) {
  if (item->property(kWatchedProperty).toBool()) return false;
  item->setProperty(kWatchedProperty, true);
  return true;
}

// Measured from the origin, so 0 means the start even when originY is not 0; contentY -30 with
// originY 0 gives -30 while pulled past the start.
double offsetOf(QQuickItem* flickable, Qt::Orientation orientation) {
  return orientation == Qt::Vertical
             ? flickable->property("contentY").toDouble() - flickable->property("originY").toDouble()
             : flickable->property("contentX").toDouble() - flickable->property("originX").toDouble();
}

// Connects every Flickable of the subtree once, and watches every item of it for children
// added later. A subtree is walked once: items already watched are skipped with all below them.
void watch(QQuickItem* item) {
  if (!markOnce(item)) return;
  QObject::connect(item, &QQuickItem::childrenChanged, item, [item] {
    for (QQuickItem* child : item->childItems()) watch(child);
  });
  if (item->inherits("QQuickFlickable")) {
    // QQuickFlickable is private API: its signals are reached by name.
    auto* relay = new ScrollRelay(item);
    QObject::connect(item, SIGNAL(contentYChanged()), relay, SLOT(verticalMoved()));
    QObject::connect(item, SIGNAL(contentXChanged()), relay, SLOT(horizontalMoved()));
  }
  for (QQuickItem* child : item->childItems()) watch(child);
}

}  // namespace

ScrollNotificationListener::ScrollNotificationListener(QQuickItem* parent) : QQuickItem(parent) {}

void ScrollNotificationListener::dispatch(QQuickItem* flickable, Qt::Orientation orientation) {
  const double pixels = offsetOf(flickable, orientation);
  for (QQuickItem* item = flickable->parentItem(); item; item = item->parentItem()) {
    auto* listener = qobject_cast<ScrollNotificationListener*>(item);
    if (listener && listener->onScroll(orientation, pixels)) return;
  }
}

bool ScrollNotificationListener::onScroll(Qt::Orientation orientation, double pixels) {
  emit scrolled(orientation, pixels);
  return false;
}

void ScrollNotificationListener::componentComplete() {
  QQuickItem::componentComplete();
  watch(this);
}

void ScrollNotificationListener::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Children present before completion are covered by the walk in componentComplete; markOnce
  // makes any overlap with childrenChanged harmless.
  if (change == ItemChildAddedChange && isComponentComplete()) watch(value.item);
}

}  // namespace kestrix::shared_ui
