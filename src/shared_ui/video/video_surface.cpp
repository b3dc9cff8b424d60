/*
 * Paints the current controller's frames through QPainter. Each frame is converted to an image and
 * stretched over the whole item. Its size goes back to the controller.
 */
#include "shared_ui/video/video_surface.h"

#include <QPainter>
#include <QVideoFrame>

namespace kestrix::shared_ui {

VideoSurface::VideoSurface(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void VideoSurface::setController(VideoController* controller) {
  // Returning on the same controller keeps a second connection from being made and the change
  // signal from firing.
  if (controller == controller_) return;
  // Cuts off the previous controller's frames before the new one is connected.
  disconnect(frames_);
  controller_ = controller;
  if (controller_) frames_ = connect(controller_, &VideoController::videoFrameChanged, this, &VideoSurface::onFrame);
  emit controllerChanged();
}

void VideoSurface::onFrame(const QVideoFrame& frame) {
  frame_ = frame.toImage();
  // A frame that yields no image keeps a null size away from the controller.
  if (controller_ && !frame_.isNull()) controller_->noteFrameSize(QSizeF(frame_.size()));
  update();
}

void VideoSurface::paint(QPainter* painter) {
  // Nothing is drawn until a first frame has arrived.
  if (frame_.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(boundingRect(), frame_);
}

}  // namespace kestrix::shared_ui
