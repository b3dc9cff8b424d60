/*
 * Forwards each AudioPlayer call to the host over the channel, adding the player's number to the
 * arguments. Paths and volumes are checked here before anything is sent. The disposed_ flag ties
 * dispose() to the destructor, which otherwise disposes the host's player itself.
 */
#include "platform/audio_player/channel_audio_player.h"

#include "platform/async/detach.h"
#include "platform/audio_player/asset_path.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {
namespace {

// Takes the channel and number by value because it keeps running after the player that started it
// is gone.
QCoro::Task<> disposeOnHost(MethodChannel channel, qint64 player) {
  EncodableMap arguments;
  arguments.insert("player", player);
  co_await channel.invokeMethod(QStringLiteral("dispose"), arguments);
}

}  // namespace

ChannelAudioPlayer::ChannelAudioPlayer(MethodChannel channel, qint64 player)
    : channel_(std::move(channel)), player_(player) {}

ChannelAudioPlayer::~ChannelAudioPlayer() {
  // A destructor cannot await, so the dispose call is handed to detach and runs on without the
  // player.
  if (!disposed_) detach(disposeOnHost(channel_, player_), QStringLiteral("disposing an audio player"));
}

// As a coroutine, a bad path surfaces when the returned task is awaited, not at the call.
QCoro::Task<> ChannelAudioPlayer::setAsset(QString assetPath) {
  checkAssetPath(assetPath);
  EncodableMap arguments;
  arguments.insert("asset", std::move(assetPath));
  co_await call(QStringLiteral("load"), std::move(arguments));
}

QCoro::Task<> ChannelAudioPlayer::setLooping(bool looping) {
  EncodableMap arguments;
  arguments.insert("looping", looping);
  co_await call(QStringLiteral("setLooping"), std::move(arguments));
}

QCoro::Task<> ChannelAudioPlayer::setVolume(double volume) {
  checkVolumeLevel(volume);
  EncodableMap arguments;
  arguments.insert("volume", volume);
  co_await call(QStringLiteral("setVolume"), std::move(arguments));
}

QCoro::Task<> ChannelAudioPlayer::play() { return call(QStringLiteral("play")); }

QCoro::Task<> ChannelAudioPlayer::pause() { return call(QStringLiteral("pause")); }

QCoro::Task<> ChannelAudioPlayer::stop() { return call(QStringLiteral("stop")); }

QCoro::Task<> ChannelAudioPlayer::dispose() {
  // The flag is set before the call, so even a failed dispose keeps the destructor from sending
  // another one.
  disposed_ = true;
  return call(QStringLiteral("dispose"));
}

QCoro::Task<> ChannelAudioPlayer::call(QString method, EncodableMap arguments) {
  arguments.insert("player", player_);
  try {
    co_await channel_.invokeMethod(std::move(method), std::move(arguments));
  } catch (const PlatformException& error) {
    // throwIfUnavailable may replace the error with UnavailableException; if it does not throw,
    // the error is rethrown unchanged.
    UnavailableException::throwIfUnavailable(error);
    throw;
  }
}

}  // namespace kestrix::platform
