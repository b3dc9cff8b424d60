/*
 * Gives each playback state a lowercase name.
 */
#include "platform/audio_player/playback_state.h"

namespace kestrix::platform {

QString playbackStateName(PlaybackState state) {
  switch (state) {
    case PlaybackState::Stopped:
      return QStringLiteral("stopped");
    case PlaybackState::Playing:
      return QStringLiteral("playing");
    case PlaybackState::Paused:
      return QStringLiteral("paused");
    case PlaybackState::Disposed:
      return QStringLiteral("disposed");
  }
  // Reached only for a value outside the enum, such as one cast from an integer, and gives an
  // empty string.
  return {};
}

}  // namespace kestrix::platform
