/*
 * Simulates a player for tests. Every call first goes through record(), which logs it and may
 * throw, and only then changes the kept state. So a failed or refused call still appears in the
 * log and leaves the source, loop mode, volume and state as they were.
 */
#include "platform/audio_player/recording_audio_player.h"

#include "platform/audio_player/asset_path.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {

RecordingAudioPlayer::RecordingAudioPlayer(int number, Options options) : number_(number), options_(options) {}

QCoro::Task<> RecordingAudioPlayer::setAsset(QString assetPath) {
  checkAssetPath(assetPath);
  record(QStringLiteral("load ") + assetPath);
  asset_ = std::move(assetPath);
  // A new source leaves the player stopped at its start, even if it was playing or paused.
  state_ = PlaybackState::Stopped;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::setLooping(bool looping) {
  record(looping ? QStringLiteral("loop") : QStringLiteral("once"));
  looping_ = looping;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::setVolume(double volume) {
  checkVolumeLevel(volume);
  record(QStringLiteral("volume %1").arg(volume));
  volume_ = volume;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::play() {
  record(QStringLiteral("play"));
  // A missing sound output is checked first, so a player lacking both an output and a source
  // throws UnavailableException.
  if (!options_.speaker) throw UnavailableException(QStringLiteral("The phone has no sound output"));
  if (!asset_) throw PlatformException(QStringLiteral("bad-asset"), QStringLiteral("The player has no source"));
  state_ = PlaybackState::Playing;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::pause() {
  record(QStringLiteral("pause"));
  // Pausing a player that is not playing changes nothing, though the call is logged.
  if (state_ == PlaybackState::Playing) state_ = PlaybackState::Paused;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::stop() {
  record(QStringLiteral("stop"));
  state_ = PlaybackState::Stopped;
  co_return;
}

QCoro::Task<> RecordingAudioPlayer::dispose() {
  record(QStringLiteral("dispose"));
  state_ = PlaybackState::Disposed;
  co_return;
}

void RecordingAudioPlayer::complete() {
  // Not logged, since it stands for the phone rather than a call; a looped source simply keeps
  // playing.
  if (state_ != PlaybackState::Playing || looping_) return;
  state_ = PlaybackState::Stopped;
  emit completed();
}

void RecordingAudioPlayer::record(const QString& call) {
  if (options_.log) options_.log->append(QString::number(number_) + QLatin1Char(' ') + call);
  // The flag is read through a pointer, so setFails on the factory reaches players already made.
  if (options_.fails && *options_.fails) {
    throw PlatformException(QStringLiteral("error"), QStringLiteral("The audio player failed"));
  }
  // Checked after logging, so calls to a disposed player still appear in the log.
  if (state_ == PlaybackState::Disposed) {
    throw PlatformException(QStringLiteral("no-player"), QStringLiteral("The player was disposed"));
  }
}

}  // namespace kestrix::platform
