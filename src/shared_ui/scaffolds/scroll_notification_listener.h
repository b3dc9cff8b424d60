#pragma once

#include <QQuickItem>

namespace kestrix::shared_ui {

// Hears the scrolling of every Flickable inside it, nested ones included, the way a
// scroll notification bubbles up a widget tree: each change of a Flickable's content
// position goes to the nearest listener above it, then to the next one up, until a
// listener consumes it. This base consumes nothing and announces every notification with
// scrolled(); subclasses decide in onScroll. Flickables created later inside (list
// delegates, loaded pages) are picked up as they appear.
class ScrollNotificationListener : public QQuickItem {
  Q_OBJECT
 public:
  explicit ScrollNotificationListener(QQuickItem* parent = nullptr);

  // Hands one notification of `flickable` to the listeners above it, nearest first.
  static void dispatch(QQuickItem* flickable, Qt::Orientation orientation);

 signals:
  // `pixels`: the scroll offset, negative when overscrolled before the start.
  void scrolled(Qt::Orientation orientation, double pixels);

 protected:
  // True consumes the notification: no listener further up hears it.
  virtual bool onScroll(Qt::Orientation orientation, double pixels);

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
};

}  // namespace kestrix::shared_ui
