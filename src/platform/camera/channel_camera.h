#pragma once

#include "platform/camera/camera.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The cameras over the method channel "<application identifier>/camera":
// "availableCameras" answers [{"name", "lensDirection"}]; "takePicture" ({"camera"}) answers
// the JPEG bytes, or the error code "unavailable" when the device has no such camera. The
// messenger must outlive this object.
class ChannelCamera final : public Camera {
 public:
  ChannelCamera(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throw MissingPluginException when the host has no such service, PlatformException for
  // another refusal, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<QList<CameraDescription>> availableCameras() override;
  // Also throws UnavailableException; a blank name is refused before sending.
  QCoro::Task<QByteArray> takePicture(QString cameraName) override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
