#pragma once

namespace kestrix::platform {

// One gyroscope reading: the phone's rotation rates about its x, y and z axes in radians
// per second (all 0 while it lies still).
struct RotationRate {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  friend bool operator==(const RotationRate&, const RotationRate&) = default;
};

}  // namespace kestrix::platform
