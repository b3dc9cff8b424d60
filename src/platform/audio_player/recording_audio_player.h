#pragma once

#include <QStringList>
#include <optional>

#include "platform/audio_player/audio_player.h"
#include "platform/audio_player/playback_state.h"

namespace kestrix::platform {

// A player of RecordingAudioPlayerFactory: it keeps its source, loop mode, volume and state
// as the phone's does, refuses what the App's client refuses, and writes every call to the
// factory's log. complete() plays its source to the end.
class RecordingAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  struct Options {
    bool speaker = true;
    const bool* fails = nullptr;
    QStringList* log = nullptr;
  };
  RecordingAudioPlayer(int number, Options options);

  QCoro::Task<> setAsset(QString assetPath) override;
  QCoro::Task<> setLooping(bool looping) override;
  QCoro::Task<> setVolume(double volume) override;
  QCoro::Task<> play() override;
  QCoro::Task<> pause() override;
  QCoro::Task<> stop() override;
  QCoro::Task<> dispose() override;

  const std::optional<QString>& asset() const { return asset_; }
  bool looping() const { return looping_; }
  double volume() const { return volume_; }
  PlaybackState state() const { return state_; }

  // A playing source reaches its end: a looped one starts over, one played once stops and
  // the player emits completed(). Does nothing unless playing.
  void complete();

 private:
  // Logs "<number> <call>" and fails as the factory is told to; a disposed player refuses.
  void record(const QString& call);

  int number_;
  Options options_;
  std::optional<QString> asset_;
  bool looping_ = false;
  double volume_ = 1.0;
  PlaybackState state_ = PlaybackState::Stopped;
};

}  // namespace kestrix::platform
