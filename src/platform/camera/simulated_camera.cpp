/*
 * Serves the camera channel on the host side. answer dispatches the two methods, and both listing
 * and taking derive the present cameras from the current set through camerasOf, so setCameras
 * takes effect on the next call. takePicture stamps the clock's time onto a copy of the fixture,
 * or onto a grey 480x640 frame when there is none. It encodes the result as JPEG and records only
 * the camera, the time and the size.
 */
#include "platform/camera/simulated_camera.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <algorithm>

#include "platform/camera/channel_camera.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::platform {

SimulatedCamera::SimulatedCamera(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                 CameraDeviceProfile profile, QImage fixture, Clock& clock)
    : channel_(hostMessenger, ChannelCamera::channelName(applicationIdentifier)),
      cameras_(profile.cameras),
      fixture_(std::move(fixture)),
      clock_(clock) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedCamera::~SimulatedCamera() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedCamera::answer(const MethodCall& call) {
  if (call.method == QLatin1String("availableCameras")) {
    EncodableList list;
    for (const CameraDescription& camera : camerasOf(cameras_)) {
      list.push_back(EncodableMap{{"name", camera.name}, {"lensDirection", cameraLensDirectionName(camera.lensDirection)}});
    }
    return list;
  }
  // Any method other than the two known ones gets MissingPluginException.
  if (call.method != QLatin1String("takePicture")) throw MissingPluginException(call.method, channel_.name());
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue camera = arguments ? arguments->value("camera") : EncodableValue();
  // A missing or non-string camera argument is "bad-arguments"; a well-formed but unknown name is
  // "unavailable" instead.
  if (!camera.holds<QString>()) throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No camera named"));
  return takePicture(camera.get<QString>());
}

QByteArray SimulatedCamera::takePicture(const QString& camera) {
  const QList<CameraDescription> present = camerasOf(cameras_);
  // With the set backOnly, for example, camera "1" is not present and the call is refused.
  const bool known = std::any_of(present.cbegin(), present.cend(), [&](const auto& c) { return c.name == camera; });
  if (!known) throw UnavailableException(QStringLiteral("The phone has no such camera"));
  const QDateTime takenAt = clock_.now();
  // convertToFormat yields a separate image to paint on, leaving fixture_ unchanged for later
  // shots.
  QImage picture = fixture_.isNull() ? QImage(480, 640, QImage::Format_RGB32) : fixture_.convertToFormat(QImage::Format_RGB32);
  if (fixture_.isNull()) picture.fill(Qt::darkGray);
  {
    // The painter lives in its own scope, so painting ends before the image is encoded.
    QPainter painter(&picture);
    QFont font = painter.font();
    // The text is one 24th of the picture's height but at least 12 px: a 640-pixel picture gets 26
    // px and a 52-pixel band at its bottom.
    font.setPixelSize(std::max(12, picture.height() / 24));
    painter.setFont(font);
    const QRect band(0, picture.height() - font.pixelSize() * 2, picture.width(), font.pixelSize() * 2);
    painter.fillRect(band, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    // The stamp includes milliseconds, so shots in the same second still differ.
    painter.drawText(band, Qt::AlignCenter, takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // JPEG quality 85; an encoding failure throws before anything is recorded.
  if (!picture.save(&buffer, "JPG", 85)) {
    throw PlatformException(QStringLiteral("capture-failed"), QStringLiteral("The picture could not be encoded"));
  }
  // A shot is recorded only once its JPEG exists.
  shots_.append({camera, takenAt, bytes.size()});
  return bytes;
}

}  // namespace kestrix::platform
