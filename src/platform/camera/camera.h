#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/camera/camera_description.h"

namespace kestrix::platform {

// The device's cameras. Used on the UI thread only. The pictures it gives are personal: they
// stay on the device and never reach a log.
class Camera {
 public:
  virtual ~Camera() = default;

  // The device's cameras, in the device's order; empty when it has none.
  virtual QCoro::Task<QList<CameraDescription>> availableCameras() = 0;
  // One still picture of the named camera, as JPEG bytes. Throws UnavailableException
  // when the device has no such camera.
  virtual QCoro::Task<QByteArray> takePicture(QString cameraName) = 0;
};

}  // namespace kestrix::platform
