#pragma once

#include <QObject>
#include <QString>
#include <atomic>

class QQuickWindow;

namespace kestrix::host {

// Tells when the first frame that shows an item of a given object name (host/shown_items.h)
// is on screen. The scene is searched while the window synchronises it for a frame (the
// state that frame is drawn from), and shown() follows the swap of that frame, once.
class ItemShownWatch : public QObject {
  Q_OBJECT
 public:
  ItemShownWatch(QQuickWindow& window, QString objectName);

  const QString& objectName() const { return objectName_; }

 signals:
  // On the window's thread, after the swap of the first frame drawn with the item shown.
  void shown();

 private:
  const QString objectName_;
  // Set on the thread that renders the window (it may be another than the window's).
  std::atomic<bool> inSyncedFrame_ = false;
  std::atomic<bool> swapped_ = false;
};

}  // namespace kestrix::host
