/*
 * Makes recording players that share this factory's speaker setting, failure flag and log, and
 * finds the one playing.
 */
#include "platform/audio_player/recording_audio_player_factory.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

std::unique_ptr<AudioPlayer> RecordingAudioPlayerFactory::create() {
  // Numbers count every player ever made, because destroyed players keep their null entries in the
  // list.
  auto player = std::make_unique<RecordingAudioPlayer>(players_.size() + 1,
                                                       RecordingAudioPlayer::Options{speaker_, &fails_, &log_});
  players_.append(player.get());
  return player;
}

QCoro::Task<bool> RecordingAudioPlayerFactory::hasSoundOutput() {
  if (fails_) throw PlatformException(QStringLiteral("error"), QStringLiteral("The sound output could not be asked"));
  co_return speaker_;
}

RecordingAudioPlayer* RecordingAudioPlayerFactory::playing() const {
  // Walking newest to oldest returns the latest playing player and skips destroyed ones.
  for (auto it = players_.crbegin(); it != players_.crend(); ++it) {
    if (*it && (*it)->state() == PlaybackState::Playing) return it->data();
  }
  return nullptr;
}

}  // namespace kestrix::platform
