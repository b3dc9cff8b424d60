#pragma once

#include <QString>

namespace kestrix::platform {

// Where a player of the sound output stands.
enum class PlaybackState { Stopped, Playing, Paused, Disposed };

// "stopped", "playing", "paused" or "disposed".
QString playbackStateName(PlaybackState state);

}  // namespace kestrix::platform
