#pragma once

#include "platform/audio_player/audio_player.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// One player of ChannelAudioPlayerFactory: its calls carry its number. Calls throw
// MissingPluginException when the host has no sound output service, UnavailableException
// when the phone has no sound output, PlatformException when the host refuses (an unknown
// or unplayable asset: "bad-asset"; a disposed player: "no-player").
class ChannelAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  ChannelAudioPlayer(MethodChannel channel, qint64 player);
  // Disposes the player on the host unless dispose() was called.
  ~ChannelAudioPlayer() override;

  qint64 player() const { return player_; }

  QCoro::Task<> setAsset(QString assetPath) override;
  QCoro::Task<> setLooping(bool looping) override;
  QCoro::Task<> setVolume(double volume) override;
  QCoro::Task<> play() override;
  QCoro::Task<> pause() override;
  QCoro::Task<> stop() override;
  QCoro::Task<> dispose() override;

 private:
  QCoro::Task<> call(QString method, EncodableMap arguments = {});

  MethodChannel channel_;
  qint64 player_;
  bool disposed_ = false;
};

}  // namespace kestrix::platform
