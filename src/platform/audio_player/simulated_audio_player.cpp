/*
 * Answers the App's audio-player method calls on the host side. It keeps one Player record per
 * number in players_ and every disposed number in disposed_. Each call passes through answer,
 * which checks the method and the player number, then edits the record and mirrors the change on
 * the speaker when there is one. Timing works in pairs: hold folds the clock time played so far
 * into position and cancels the end timer, while timeEnd restarts that stopwatch and, unless
 * looping, schedules complete for the rest of the source. complete resets the player and reports
 * "completed" through AudioPlayerEvents, which delivers only while the App listens.
 */
#include "platform/audio_player/simulated_audio_player.h"

#include <algorithm>

#include "platform/audio_player/channel_audio_player_factory.h"
#include "platform/audio_player/mp3_duration.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {
namespace {

PlatformException badArguments(const char* what) {
  return PlatformException(QStringLiteral("bad-arguments"), QString::fromLatin1(what));
}

// The call's argument `key` of type T; refuses a call without one.
template <typename T>
T argument(const EncodableMap& arguments, const char* key) {
  const EncodableValue value = arguments.value(key);
  // A missing key and a value of another kind are refused alike, so a call never proceeds with a
  // default value.
  if (!value.holds<T>()) throw badArguments("An argument is missing or of the wrong kind");
  return value.get<T>();
}

}  // namespace

// Sends the completions of players to the App while it listens.
class AudioPlayerEvents final : public EventStreamHandler {
 public:
  // A new listener replaces any earlier sink; onCancel drops it, so events sent between listeners
  // are lost, not queued.
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> sink) override { sink_ = std::move(sink); }
  void onCancel(const EncodableValue&) override { sink_.reset(); }

  void completed(qint64 player) {
    // With no active listener the completion is dropped silently; the player's state has already
    // been reset by then.
    if (!sink_ || !sink_->isActive()) return;
    EncodableMap event;
    event.insert("player", player);
    event.insert("event", "completed");
    sink_->success(event);
  }

 private:
  std::shared_ptr<EventSink> sink_;
};

SimulatedAudioPlayer::SimulatedAudioPlayer(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                           AudioPlayerDeviceProfile profile, Clock& clock, AssetReader readAsset,
                                           std::unique_ptr<Speaker> speaker)
    : channel_(hostMessenger, ChannelAudioPlayerFactory::channelName(applicationIdentifier)),
      eventChannelName_(ChannelAudioPlayerFactory::eventChannelName(applicationIdentifier)),
      profile_(profile),
      clock_(clock),
      readAsset_(std::move(readAsset)),
      speaker_(std::move(speaker)),
      events_(std::make_shared<AudioPlayerEvents>()) {
  // The handler captures this, which is why the destructor clears it before the members go away.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> { co_return answer(call); });
  // The temporary EventChannel only registers events_; the destructor clears that registration
  // through another temporary with the same name.
  EventChannel(hostMessenger, eventChannelName_).setStreamHandler(events_);
}

SimulatedAudioPlayer::~SimulatedAudioPlayer() {
  channel_.setMethodCallHandler({});
  EventChannel(channel_.messenger(), eventChannelName_).setStreamHandler(nullptr);
}

QList<SimulatedAudioPlayer::Playback> SimulatedAudioPlayer::players() const {
  QList<Playback> playbacks;
  // players_ is a std::map, so the list comes out ordered by player number.
  for (const auto& [number, player] : players_) playbacks.append(player.playback);
  return playbacks;
}

EncodableValue SimulatedAudioPlayer::answer(const MethodCall& call) {
  // These methods all need a player number; "hasSoundOutput" is answered before this point and
  // needs none.
  static const QSet<QString> methods{QStringLiteral("load"),  QStringLiteral("setLooping"), QStringLiteral("setVolume"),
                                     QStringLiteral("play"),  QStringLiteral("pause"),      QStringLiteral("stop"),
                                     QStringLiteral("dispose")};
  if (call.method == QLatin1String("hasSoundOutput")) return profile_.speaker;
  if (!methods.contains(call.method)) throw MissingPluginException(call.method, channel_.name());
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  // The number is nullopt when the arguments are no map or "player" is not an integer.
  const auto number = arguments ? arguments->value("player").toInt64() : std::nullopt;
  if (!number) throw badArguments("No player given");
  // A disposed number stays refused for good; without this check playerOf would quietly create it
  // again.
  if (disposed_.contains(*number)) {
    throw PlatformException(QStringLiteral("no-player"), QStringLiteral("The player was disposed"));
  }
  // An unknown number gets a fresh Stopped record, so "setVolume" for player 7 before any "load"
  // creates player 7.
  Player& player = playerOf(*number);
  if (call.method == QLatin1String("load")) {
    load(player, argument<QString>(*arguments, "asset"));
  } else if (call.method == QLatin1String("setLooping")) {
    // While playing, hold measures the time played under the old looping mode, then timeEnd
    // reschedules under the new one. Example: a 10 s source plays looped; 23 s after its start
    // (position 0), looping is turned off: 23 % 10 gives position 3 s, and the end is timed 7 s
    // later.
    const bool playing = player.playback.state == PlaybackState::Playing;
    if (playing) hold(player);
    player.playback.looping = argument<bool>(*arguments, "looping");
    if (playing) timeEnd(player);
  } else if (call.method == QLatin1String("setVolume")) {
    const double volume = argument<double>(*arguments, "volume");
    // A refused volume leaves the previous one in place.
    if (!isVolumeLevel(volume)) throw badArguments("A volume lies between 0 and 1");
    player.playback.volume = volume;
    // Without a speaker the volume lives only in playback, and play passes it on later.
    if (speaker_) speaker_->setVolume(*number, volume);
  } else if (call.method == QLatin1String("play")) {
    play(player);
  } else if (call.method == QLatin1String("pause")) {
    // Pausing a player that is not playing answers success and changes nothing.
    if (player.playback.state != PlaybackState::Playing) return {};
    hold(player);
    player.playback.state = PlaybackState::Paused;
    if (speaker_) speaker_->setPaused(*number, true);
  } else {
    // The branch serves both "stop" and "dispose". silence must run before the state changes,
    // because it decides from Playing or Paused whether the speaker needs stopping.
    hold(player);
    silence(player);
    player.position = std::chrono::milliseconds(0);
    if (call.method == QLatin1String("stop")) {
      player.playback.state = PlaybackState::Stopped;
    } else {
      // Erasing destroys the record with its timer handle; hold has already cancelled that timer.
      players_.erase(*number);
      disposed_.insert(*number);
    }
  }
  return {};
}

SimulatedAudioPlayer::Player& SimulatedAudioPlayer::playerOf(qint64 number) {
  // operator[] default-constructs a missing record, so its number is written each time.
  Player& player = players_[number];
  player.playback.player = number;
  return player;
}

void SimulatedAudioPlayer::load(Player& player, const QString& asset) {
  const std::optional<QByteArray> data = readAsset_(asset);
  const auto duration = data ? mp3Duration(*data) : std::nullopt;
  // An unreadable asset and non-MP3 data both give "bad-asset". The checks come before hold, so a
  // failed load leaves the player as it was.
  if (!duration) throw PlatformException(QStringLiteral("bad-asset"), QStringLiteral("The asset is no MP3 of the App"));
  // Loading over a sounding source stops it first; looping and volume carry over to the new
  // source.
  hold(player);
  silence(player);
  player.playback.asset = asset;
  player.playback.state = PlaybackState::Stopped;
  player.mp3 = *data;
  player.duration = *duration;
  player.position = std::chrono::milliseconds(0);
}

void SimulatedAudioPlayer::play(Player& player) {
  // The missing sound output is reported before the missing source, even for a player that never
  // loaded anything.
  if (!profile_.speaker) throw UnavailableException(QStringLiteral("The phone has no sound output"));
  if (!player.playback.asset) throw PlatformException(QStringLiteral("bad-asset"), QStringLiteral("The player has no source"));
  // Playing an already playing player keeps its running end timer.
  if (player.playback.state == PlaybackState::Playing) return;
  if (speaker_) {
    // A paused player resumes where it stood, and timeEnd then times only duration minus position.
    // A stopped one starts from the beginning with the MP3 data.
    if (player.playback.state == PlaybackState::Paused) {
      speaker_->setPaused(player.playback.player, false);
    } else {
      speaker_->play(player.playback.player, *player.playback.asset, player.mp3, player.playback.looping,
                     player.playback.volume);
    }
  }
  player.playback.state = PlaybackState::Playing;
  timeEnd(player);
}

void SimulatedAudioPlayer::hold(Player& player) {
  player.end.cancel();
  // Only a playing player advances. A zero duration returns here, which also keeps the modulo
  // below from dividing by zero.
  if (player.playback.state != PlaybackState::Playing || player.duration.count() <= 0) return;
  const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.monotonicNow() - player.since);
  const std::chrono::milliseconds reached = player.position + played;
  // Example: duration 3000 ms, position 1000 ms, 5000 ms played gives 6000 ms reached; looped that
  // is 0 ms, played once it is clamped to 3000 ms.
  player.position = player.playback.looping ? reached % player.duration : std::min(player.duration, reached);
}

void SimulatedAudioPlayer::silence(const Player& player) {
  const bool sounding = player.playback.state == PlaybackState::Playing || player.playback.state == PlaybackState::Paused;
  if (speaker_ && sounding) speaker_->stop(player.playback.player);
}

void SimulatedAudioPlayer::timeEnd(Player& player) {
  // The stopwatch restarts even for a looped source, so a later hold measures from here.
  player.since = clock_.monotonicNow();
  if (player.playback.looping) return;
  const qint64 number = player.playback.player;
  // The lambda captures the number rather than the record, because the record may be erased before
  // the timer fires; complete looks it up again.
  player.end = clock_.singleShot(player.duration - player.position, &context_, [this, number] { complete(number); });
}

void SimulatedAudioPlayer::complete(qint64 number) {
  const auto found = players_.find(number);
  // A player erased since the timer was set is ignored.
  if (found == players_.end()) return;
  Player& player = found->second;
  player.playback.state = PlaybackState::Stopped;
  // Position 0 and Stopped make the next play start over through speaker_->play instead of
  // resuming.
  player.position = std::chrono::milliseconds(0);
  if (speaker_) speaker_->stop(number);
  events_->completed(number);
}

}  // namespace kestrix::platform
