#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>

#include "platform/async/clock.h"
#include "platform/camera/camera_device_profile.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The host's side of the camera channel (see ChannelCamera): lists the cameras of the
// profile's set, which `setCameras` changes, and answers a picture of one of them with the
// fixture image stamped with the clock's time, so that no two shots are alike. It keeps what
// was taken (never the picture itself): the pictures stay inside the simulated phone. Lives on
// the messenger's thread, which must outlive it.
class SimulatedCamera {
 public:
  struct Shot {
    QString camera;
    QDateTime takenAt;
    qsizetype size = 0;  // bytes of the JPEG
  };

  SimulatedCamera(BinaryMessenger& hostMessenger, const QString& applicationIdentifier, CameraDeviceProfile profile,
                  QImage fixture, Clock& clock = Clock::system());
  ~SimulatedCamera();
  SimulatedCamera(const SimulatedCamera&) = delete;
  SimulatedCamera& operator=(const SimulatedCamera&) = delete;

  CameraSet cameras() const { return cameras_; }
  void setCameras(CameraSet cameras) { cameras_ = cameras; }
  // The shots taken, oldest first.
  const QList<Shot>& shots() const { return shots_; }

 private:
  EncodableValue answer(const MethodCall& call);
  QByteArray takePicture(const QString& camera);

  MethodChannel channel_;
  CameraSet cameras_;
  QImage fixture_;
  Clock& clock_;
  QList<Shot> shots_;
};

}  // namespace kestrix::platform
