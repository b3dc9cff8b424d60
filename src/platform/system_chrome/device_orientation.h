#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// The ways the screen can be held, as the system names them on the channel.
enum class DeviceOrientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };

QString deviceOrientationName(DeviceOrientation orientation);
std::optional<DeviceOrientation> parseDeviceOrientation(const QString& name);
bool isPortrait(DeviceOrientation orientation);

}  // namespace kestrix::platform
