#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/async/clock.h"
#include "platform/audio_player/audio_player_device_profile.h"
#include "platform/audio_player/playback_state.h"
#include "platform/audio_player/speaker.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

class AudioPlayerEvents;

// The host's side of the audio-player channels (see ChannelAudioPlayerFactory) on a
// simulated phone. It answers "hasSoundOutput" from its profile, keeps every player the App
// uses and times its playing on `clock`: a source played once ends after its length (read
// from its MP3 frames) with the event "completed"; a looped one plays on. It plays through
// `speaker` only when one is given (the host gives one only where the machine has a sound
// output); what plays never leaves the phone otherwise. Refusals: a phone without sound output answers "unavailable" to "play";
// an asset that `readAsset` cannot find or that is no MP3, or "play" without one,
// "bad-asset"; a call of a disposed player "no-player"; malformed arguments
// "bad-arguments". Lives on the messenger's thread, which must outlive it, as must `clock`.
class SimulatedAudioPlayer {
 public:
  // The data of one of the App's assets by its path; nullopt when it has none there.
  using AssetReader = std::function<std::optional<QByteArray>(const QString& assetPath)>;

  // What one of the App's players holds.
  struct Playback {
    qint64 player = 0;
    std::optional<QString> asset;
    bool looping = false;
    double volume = 1.0;
    PlaybackState state = PlaybackState::Stopped;
  };

  SimulatedAudioPlayer(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                       AudioPlayerDeviceProfile profile, Clock& clock, AssetReader readAsset,
                       std::unique_ptr<Speaker> speaker = nullptr);
  ~SimulatedAudioPlayer();
  SimulatedAudioPlayer(const SimulatedAudioPlayer&) = delete;
  SimulatedAudioPlayer& operator=(const SimulatedAudioPlayer&) = delete;

  // The App's players that are not disposed, by number.
  QList<Playback> players() const;

 private:
  struct Player {
    Playback playback;
    QByteArray mp3;
    std::chrono::milliseconds duration{0};
    // Where the source stood when it last started or stopped playing, and since when it plays.
    std::chrono::milliseconds position{0};
    Clock::MonotonicTime since;
    TimerHandle end;
  };

  EncodableValue answer(const MethodCall& call);
  Player& playerOf(qint64 number);
  void load(Player& player, const QString& asset);
  void play(Player& player);
  // Keeps where the source stands and stops timing its end.
  void hold(Player& player);
  // Stops the machine's speaker for a player that is playing or paused.
  void silence(const Player& player);
  void timeEnd(Player& player);
  void complete(qint64 number);

  MethodChannel channel_;
  QString eventChannelName_;
  AudioPlayerDeviceProfile profile_;
  Clock& clock_;
  AssetReader readAsset_;
  std::unique_ptr<Speaker> speaker_;
  std::shared_ptr<AudioPlayerEvents> events_;
  QObject context_;
  std::map<qint64, Player> players_;
  QSet<qint64> disposed_;
};

}  // namespace kestrix::platform
