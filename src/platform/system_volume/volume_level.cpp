/*
 * Holds the single range check, 0.0 to 1.0 inclusive, that the profile, the simulator and setLevel
 * share.
 */
#include "platform/system_volume/volume_level.h"

#include <stdexcept>

namespace kestrix::platform {

// NaN fails both comparisons, so it is refused.
bool isVolumeLevel(double level) { return level >= 0.0 && level <= 1.0; }

void checkVolumeLevel(double level) {
  if (!isVolumeLevel(level)) throw std::invalid_argument("A volume level lies between 0 and 1");
}

}  // namespace kestrix::platform
