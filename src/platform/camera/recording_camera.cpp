/*
 * Implements a test Camera that counts listings, can be made to fail every call, and fabricates
 * picture bytes for the cameras it lists.
 */
#include "platform/camera/recording_camera.h"

#include <algorithm>

#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::platform {

void RecordingCamera::failIfSet() const {
  if (fails_) throw PlatformException(QStringLiteral("camera-failed"), QStringLiteral("The camera failed"));
}

QCoro::Task<QList<CameraDescription>> RecordingCamera::availableCameras() {
  // The count rises before the failure check, so failed listings are counted too.
  ++listings_;
  failIfSet();
  QList<CameraDescription> cameras = cameras_;  // co_return moves from what it is given
  co_return cameras;
}

QCoro::Task<QByteArray> RecordingCamera::takePicture(QString cameraName) {
  // The failure check comes before the lookup, so after setFails(true) every name, even an
  // unlisted one, gets PlatformException.
  failIfSet();
  const auto listed = std::find_if(cameras_.cbegin(), cameras_.cend(),
                                   [name = cameraName](const auto& camera) { return camera.name == name; });
  if (listed == cameras_.cend()) throw UnavailableException(QStringLiteral("The device has no such camera"));
  // The camera is recorded before the bytes are built, so the first shot of camera "0" reads
  // "picture 1 of camera 0".
  pictures_ << listed->name;
  co_return QStringLiteral("picture %1 of camera %2").arg(pictures_.size()).arg(listed->name).toUtf8();
}

}  // namespace kestrix::platform
