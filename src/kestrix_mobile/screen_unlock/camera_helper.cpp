#include "kestrix_mobile/screen_unlock/camera_helper.h"

#include <algorithm>

#include "kestrix_core/screen_unlock/unlock_catcher_log.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::mobile {

using core::lcUnlockCatcher;

CameraHelper::CameraHelper(platform::Camera& camera, platform::Clock& clock) : camera_(camera), clock_(clock) {}

namespace {

QList<platform::CameraDescription>::const_iterator firstFront(const QList<platform::CameraDescription>& cameras) {
  return std::find_if(cameras.cbegin(), cameras.cend(), [](const platform::CameraDescription& camera) {
    return camera.lensDirection == platform::CameraLensDirection::front;
  });
}

}  // namespace

QCoro::Task<> CameraHelper::initializeCamera() {
  if (controller_) co_return;
  QList<platform::CameraDescription> cameras = co_await camera_.availableCameras();
  cameras_ = cameras;
  if (cameras.isEmpty()) co_return;
  const auto front = firstFront(cameras);
  if (front == cameras.cend()) throw platform::UnavailableException(QStringLiteral("The device has no front camera"));
  controller_ = *front;
  qCDebug(lcUnlockCatcher) << "Camera initialized";
}

QCoro::Task<bool> CameraHelper::hasFrontCamera() {
  const QList<platform::CameraDescription> cameras = co_await camera_.availableCameras();
  co_return firstFront(cameras) != cameras.cend();
}

QCoro::Task<> CameraHelper::disposeCamera() {
  controller_.reset();
  cameras_.reset();
  qCDebug(lcUnlockCatcher) << "Camera disposed";
  co_return;
}

QCoro::Task<QByteArray> CameraHelper::capturePhoto() {
  co_await initializeCamera();
  co_await clock_.sleep(kSettleTime);
  if (!controller_) throw platform::UnavailableException(QStringLiteral("The device has no camera"));
  const QByteArray picture = co_await camera_.takePicture(controller_->name);
  co_return picture;
}

}  // namespace kestrix::mobile
