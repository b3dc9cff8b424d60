#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/async/clock.h"
#include "platform/camera/camera.h"

namespace kestrix::mobile {

// The unlock catcher's hold on the front camera: chosen when the catcher is armed, released
// when it is disarmed. The device and the clock must outlive it.
class CameraHelper {
 public:
  // How long the camera settles before a picture.
  static constexpr std::chrono::milliseconds kSettleTime{500};

  CameraHelper(platform::Camera& camera, platform::Clock& clock);

  // Lists the device's cameras and takes the first front one; nothing when one is already
  // taken, and none taken when the device has no camera at all. Throws
  // platform::UnavailableException when the device's cameras include no front one.
  QCoro::Task<> initializeCamera();
  // Whether the device lists a camera facing the front; asks the device afresh and takes
  // nothing, so it needs no camera access.
  QCoro::Task<bool> hasFrontCamera();
  // Releases the camera and forgets the list.
  QCoro::Task<> disposeCamera();
  // Initialises, lets the camera settle, and answers one picture's bytes. Throws
  // platform::UnavailableException when there is no camera to take it with.
  QCoro::Task<QByteArray> capturePhoto();

 private:
  platform::Camera& camera_;
  platform::Clock& clock_;
  std::optional<platform::CameraDescription> controller_;
  std::optional<QList<platform::CameraDescription>> cameras_;
};

}  // namespace kestrix::mobile
