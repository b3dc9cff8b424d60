/*
 * Implements Camera as the App's side of the camera channel. Each call becomes a method call whose
 * answer is checked for the expected shape before it is returned. cameraFrom turns each listed map
 * into a CameraDescription, and takePicture turns the host's unavailability refusal into
 * UnavailableException.
 */
#include "platform/camera/channel_camera.h"

#include <stdexcept>

#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::platform {
namespace {

CameraDescription cameraFrom(const EncodableValue& entry) {
  const auto* map = entry.getIf<EncodableMap>();
  // A non-map entry yields empty values that fail the check below, so one malformed entry aborts
  // the whole listing instead of being skipped.
  const EncodableValue name = map ? map->value("name") : EncodableValue();
  const EncodableValue direction = map ? map->value("lensDirection") : EncodableValue();
  // An unknown direction such as "side" is refused just like a missing one.
  const auto lens = direction.holds<QString>() ? cameraLensDirectionNamed(direction.get<QString>()) : std::nullopt;
  if (!name.holds<QString>() || !lens) throw std::invalid_argument("The host listed a camera without name or lens");
  return {name.get<QString>(), *lens};
}

}  // namespace

ChannelCamera::ChannelCamera(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelCamera::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/camera");
}

QCoro::Task<QList<CameraDescription>> ChannelCamera::availableCameras() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("availableCameras"));
  const auto* entries = answer.getIf<EncodableList>();
  if (!entries) throw std::invalid_argument("The host answered availableCameras with no list");
  QList<CameraDescription> cameras;
  for (const EncodableValue& entry : *entries) cameras << cameraFrom(entry);
  co_return cameras;
}

QCoro::Task<QByteArray> ChannelCamera::takePicture(QString cameraName) {
  // Whitespace-only names count as blank and are refused before any message is sent; other names
  // are sent untrimmed.
  if (cameraName.trimmed().isEmpty()) throw std::invalid_argument("No camera named");
  EncodableMap arguments;
  arguments.insert("camera", std::move(cameraName));
  try {
    const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("takePicture"), arguments);
    const auto* bytes = answer.getIf<QByteArray>();
    if (!bytes) throw std::invalid_argument("The host answered takePicture with no bytes");
    co_return *bytes;
  } catch (const PlatformException& error) {
    // A refusal that throwIfUnavailable recognises leaves as UnavailableException; any other
    // PlatformException is rethrown unchanged.
    UnavailableException::throwIfUnavailable(error);
    throw;
  }
}

}  // namespace kestrix::platform
