#pragma once

#include <QStringList>

#include "platform/camera/camera.h"

namespace kestrix::platform {

// Cameras for tests: lists what it is given (a back and a front camera at first) and answers
// a picture of a listed camera with bytes that name the camera and count the shots; an
// unlisted one fails with UnavailableException, every call with PlatformException after
// setFails(true). Records the cameras pictures were taken with.
class RecordingCamera final : public Camera {
 public:
  QCoro::Task<QList<CameraDescription>> availableCameras() override;
  QCoro::Task<QByteArray> takePicture(QString cameraName) override;

  void setCameras(QList<CameraDescription> cameras) { cameras_ = std::move(cameras); }
  void setFails(bool fails) { fails_ = fails; }
  // The camera of every picture taken, oldest first.
  const QStringList& pictures() const { return pictures_; }
  int listings() const { return listings_; }

 private:
  void failIfSet() const;

  QList<CameraDescription> cameras_{{QStringLiteral("0"), CameraLensDirection::back},
                                    {QStringLiteral("1"), CameraLensDirection::front}};
  bool fails_ = false;
  QStringList pictures_;
  int listings_ = 0;
};

}  // namespace kestrix::platform
