#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVideoFrame>

#include "shared_ui/video/video_controller.h"

namespace kestrix::shared_ui {

// Shows the frames of a VideoController's current player, scaled to the item. Painted
// through QPainter, so it draws under the software renderer as well.
class VideoSurface : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::VideoController* controller READ controller WRITE setController NOTIFY controllerChanged)

 public:
  explicit VideoSurface(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  VideoController* controller() const { return controller_; }
  void setController(VideoController* controller);

 signals:
  void controllerChanged();

 private:
  void onFrame(const QVideoFrame& frame);

  QPointer<VideoController> controller_;
  QMetaObject::Connection frames_;
  QImage frame_;
};

}  // namespace kestrix::shared_ui
