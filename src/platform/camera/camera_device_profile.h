#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "platform/camera/camera_description.h"

namespace kestrix::platform {

// Which cameras the simulated phone has.
enum class CameraSet { none, backOnly, frontAndBack };

// The camera part of the device profile: "cameras" is "none", "back" or "frontAndBack";
// absent, the phone has both. Any other value throws std::invalid_argument naming the key.
struct CameraDeviceProfile {
  CameraSet cameras = CameraSet::frontAndBack;

  static CameraDeviceProfile fromJson(const QJsonObject& profile);
};

// The names the profile and the control command use: "none", "back", "frontAndBack".
std::optional<CameraSet> cameraSetNamed(const QString& name);
QString cameraSetName(CameraSet set);
// The cameras of a set, as the phone lists them: the back camera "0" first, then the front
// camera "1".
QList<CameraDescription> camerasOf(CameraSet set);

}  // namespace kestrix::platform
