#pragma once

#include <QJsonObject>

namespace kestrix::platform {

// The simulated phone behind SimulatedGyroscope: whether it has a gyroscope.
struct GyroscopeDeviceProfile {
  bool present = true;

  // Reads "gyroscope", a boolean; absent keeps the default. The profile's other keys belong
  // to other services. Throws std::invalid_argument naming the key when it is no boolean.
  static GyroscopeDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
