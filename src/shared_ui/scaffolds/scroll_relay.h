#pragma once

#include <QObject>
#include <QQuickItem>

namespace kestrix::shared_ui {

// Lives on a Flickable (as its child) and passes each move of its content on to the
// scroll notification listeners above it.
class ScrollRelay : public QObject {
  Q_OBJECT
 public:
  explicit ScrollRelay(QQuickItem* flickable) : QObject(flickable), flickable_(flickable) {}

 public slots:
  void verticalMoved();
  void horizontalMoved();

 private:
  QQuickItem* flickable_;
};

}  // namespace kestrix::shared_ui
