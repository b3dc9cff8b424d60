#pragma once

#include <QColor>
#include <QMetaType>

namespace kestrix::shared_ui {

// The kit's loading view: spinner radius and colour over a background.
class LoadingViewStyle {
  Q_GADGET
  Q_PROPERTY(double indicatorRadius MEMBER indicatorRadius)
  Q_PROPERTY(QColor indicatorColor MEMBER indicatorColor)
  Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)

 public:
  double indicatorRadius = 0.0;
  QColor indicatorColor;
  QColor backgroundColor;

  friend bool operator==(const LoadingViewStyle&, const LoadingViewStyle&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::LoadingViewStyle)
