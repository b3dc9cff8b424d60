#pragma once

#include <QJsonObject>

namespace kestrix::platform {

// The simulated phone behind SimulatedAudioPlayer: whether it has a sound output.
struct AudioPlayerDeviceProfile {
  bool speaker = true;

  // Reads "speaker", a boolean; absent keeps the default. The profile's other keys belong
  // to other services. Throws std::invalid_argument naming the key when it is no boolean.
  static AudioPlayerDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
