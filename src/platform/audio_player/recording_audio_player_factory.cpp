#include "platform/audio_player/recording_audio_player_factory.h"

namespace kestrix::platform {

std::unique_ptr<AudioPlayer> RecordingAudioPlayerFactory::create() {
  auto player = std::make_unique<RecordingAudioPlayer>(players_.size() + 1,
                                                       RecordingAudioPlayer::Options{speaker_, &fails_, &log_});
  players_.append(player.get());
  return player;
}

RecordingAudioPlayer* RecordingAudioPlayerFactory::playing() const {
  for (auto it = players_.crbegin(); it != players_.crend(); ++it) {
    if (*it && (*it)->state() == PlaybackState::Playing) return it->data();
  }
  return nullptr;
}

}  // namespace kestrix::platform
