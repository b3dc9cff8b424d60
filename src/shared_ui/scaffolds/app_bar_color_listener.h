#pragma once

#include <QColor>

#include "shared_ui/scaffolds/scroll_notification_listener.h"

namespace kestrix::shared_ui {

// The scroll listener of AnimatedAppBarScaffold: consumes vertical notifications and sets
// the bar's colour mix from their offset (appBarColorProgress); horizontal ones pass on
// unheard. Every new listener starts at 0, a transparent bar.
class AppBarColorListener : public ScrollNotificationListener {
  Q_OBJECT
  Q_PROPERTY(double value READ value NOTIFY valueChanged)
  Q_PROPERTY(QColor color READ color NOTIFY valueChanged)

 public:
  explicit AppBarColorListener(QQuickItem* parent = nullptr);

  double value() const { return value_; }
  QColor color() const;

 signals:
  void valueChanged();

 protected:
  bool onScroll(Qt::Orientation orientation, double pixels) override;

 private:
  double value_ = 0.0;
};

}  // namespace kestrix::shared_ui
