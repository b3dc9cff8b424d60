#pragma once

#include <QString>
#include <functional>

class QQuickItem;

namespace kestrix::host {

// An item a person can see: visible, not fully transparent and of some size. Whether
// something is drawn over it is not asked.
bool isShown(const QQuickItem* item);

// Visits the shown items under `root` (itself included) depth first, parents before
// children, in painting order; the children of a hidden item are hidden with it.
void forEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

// The first shown item of that object name under `root`, or null.
QQuickItem* findShown(QQuickItem* root, const QString& objectName);

}  // namespace kestrix::host
