#pragma once

namespace kestrix::platform {

// Whether `level` is a media volume: a number from 0.0 to 1.0 (NaN is not).
bool isVolumeLevel(double level);

// Throws std::invalid_argument unless isVolumeLevel(level).
void checkVolumeLevel(double level);

}  // namespace kestrix::platform
