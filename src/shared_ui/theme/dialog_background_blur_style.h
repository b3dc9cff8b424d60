#pragma once

#include <QColor>
#include <QMetaType>

namespace kestrix::shared_ui {

// The backdrop of the kit's custom dialog: a Gaussian blur with a sigma per axis, under a
// tint of `color`.
class DialogBackgroundBlurStyle {
  Q_GADGET
  Q_PROPERTY(double sigmaX MEMBER sigmaX)
  Q_PROPERTY(double sigmaY MEMBER sigmaY)
  Q_PROPERTY(QColor color MEMBER color)

 public:
  double sigmaX = 0.0;
  double sigmaY = 0.0;
  QColor color = Qt::transparent;

  friend bool operator==(const DialogBackgroundBlurStyle&, const DialogBackgroundBlurStyle&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::DialogBackgroundBlurStyle)
