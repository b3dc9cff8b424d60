#pragma once

#include <QJsonObject>

namespace kestrix::platform {

// The simulated phone's media volume behind SimulatedSystemVolume: its level at start.
struct SystemVolumeDeviceProfile {
  double level = 0.5;

  // Reads "systemVolume", a number from 0 to 1; absent keeps the default. The profile's
  // other keys belong to other services. Throws std::invalid_argument naming the key when
  // it holds anything else.
  static SystemVolumeDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
