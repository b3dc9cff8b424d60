/*
 * Reads the "cameras" key of a device profile into a CameraSet and turns a set into the cameras
 * the simulated phone reports. Name lookups in both directions go through kCameraSetNames, where
 * backOnly is named "back".
 */
#include "platform/camera/camera_device_profile.h"

#include <array>
#include <utility>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

constexpr std::array<std::pair<CameraSet, const char*>, 3> kCameraSetNames = {{
    {CameraSet::none, "none"},
    {CameraSet::backOnly, "back"},
    {CameraSet::frontAndBack, "frontAndBack"},
}};

}  // namespace

CameraDeviceProfile CameraDeviceProfile::fromJson(const QJsonObject& profile) {
  const auto key = QStringLiteral("cameras");
  // An absent key keeps the default, frontAndBack.
  if (!profile.contains(key)) return {};
  // A value that is not a string reads as an empty string, so it is refused like an unknown name.
  const auto set = cameraSetNamed(profile.value(key).toString());
  if (!set) throw DeviceProfileError(key, QStringLiteral("is not \"none\", \"back\" or \"frontAndBack\""));
  return {*set};
}

std::optional<CameraSet> cameraSetNamed(const QString& name) {
  for (const auto& [set, text] : kCameraSetNames) {
    if (name == QLatin1String(text)) return set;
  }
  return std::nullopt;
}

QString cameraSetName(CameraSet set) {
  for (const auto& [candidate, text] : kCameraSetNames) {
    if (candidate == set) return QString::fromLatin1(text);
  }
  return {};
}

QList<CameraDescription> camerasOf(CameraSet set) {
  switch (set) {
    case CameraSet::none:
      return {};
    case CameraSet::backOnly:
      return {{QStringLiteral("0"), CameraLensDirection::back}};
    case CameraSet::frontAndBack:
      // frontAndBack falls through to the shared return after the switch, as does any value
      // outside the enum.
      break;
  }
  return {{QStringLiteral("0"), CameraLensDirection::back}, {QStringLiteral("1"), CameraLensDirection::front}};
}

}  // namespace kestrix::platform
