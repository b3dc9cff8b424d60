/*
 * Walks a Qt Quick item tree for visible items, skipping each hidden item's whole subtree, and
 * finds one by object name.
 */
#include "shown_items.h"

#include <QQuickItem>

namespace kestrix::host {

bool isShown(const QQuickItem* item) {
  return item->isVisible() && item->opacity() > 0.0 && item->width() > 0 && item->height() > 0;
}

void forEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
  if (!root || !isShown(root)) return;
  visit(root);
  for (QQuickItem* child : root->childItems()) forEachShown(child, visit);
}

QQuickItem* findShown(QQuickItem* root, const QString& objectName) {
  QQuickItem* found = nullptr;
  forEachShown(root, [&](QQuickItem* item) {
    // The walk cannot stop early, so `!found` keeps the first match in walk order.
    if (!found && item->objectName() == objectName) found = item;
  });
  return found;
}

}  // namespace kestrix::host
