#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/audio_player/audio_player.h"

namespace kestrix::platform {

// Makes players of the phone's sound output. Used on the UI thread only.
class AudioPlayerFactory {
 public:
  virtual ~AudioPlayerFactory() = default;

  // A new player without a source; it must not outlive the factory.
  virtual std::unique_ptr<AudioPlayer> create() = 0;

  // Whether the phone has a sound output to play on (the phone answers; nothing is opened
  // or played to find out). Without one every play() throws UnavailableException.
  virtual QCoro::Task<bool> hasSoundOutput() = 0;
};

}  // namespace kestrix::platform
