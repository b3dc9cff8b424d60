#include "item_shown_watch.h"

#include <QQuickWindow>

#include "shown_items.h"

namespace kestrix::host {

ItemShownWatch::ItemShownWatch(QQuickWindow& window, QString objectName)
    : QObject(&window), objectName_(std::move(objectName)) {
  // Both run on the render thread when the window has one; the items are read while the
  // window's own thread waits for the synchronisation to end.
  connect(
      &window, &QQuickWindow::afterSynchronizing, this,
      [this, &window] {
        if (!inSyncedFrame_ && findShown(window.contentItem(), objectName_)) inSyncedFrame_ = true;
      },
      Qt::DirectConnection);
  connect(
      &window, &QQuickWindow::frameSwapped, this,
      [this] {
        if (!inSyncedFrame_ || swapped_.exchange(true)) return;
        QMetaObject::invokeMethod(this, &ItemShownWatch::shown, Qt::QueuedConnection);
      },
      Qt::DirectConnection);
}

}  // namespace kestrix::host
