#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include "platform/audio_player/audio_player_factory.h"
#include "platform/audio_player/recording_audio_player.h"

namespace kestrix::platform {

// Audio players for tests: every player made, and one log of every call of any player
// ("1 load assets/audio/theft_alarm/dog.mp3", "1 loop", "1 volume 1", "1 play", "1 pause",
// "1 stop", "1 dispose"; players are numbered from 1). A phone without sound output
// (speaker false) fails play() with UnavailableException.
class RecordingAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  explicit RecordingAudioPlayerFactory(bool speaker = true) : speaker_(speaker) {}

  // While set, every call of every player is logged and then fails with PlatformException.
  void setFails(bool fails) { fails_ = fails; }

  std::unique_ptr<AudioPlayer> create() override;
  // Answers `speaker`; fails with PlatformException while setFails is set.
  QCoro::Task<bool> hasSoundOutput() override;

  // The players made, oldest first; an entry is null once its player is destroyed.
  const QList<QPointer<RecordingAudioPlayer>>& players() const { return players_; }
  // The player made last that is still alive and playing; nullptr when none plays.
  RecordingAudioPlayer* playing() const;
  const QStringList& log() const { return log_; }

 private:
  bool speaker_;
  bool fails_ = false;
  QList<QPointer<RecordingAudioPlayer>> players_;
  QStringList log_;
};

}  // namespace kestrix::platform
