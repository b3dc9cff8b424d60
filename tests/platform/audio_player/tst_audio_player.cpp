/*
 * Checks the app-side ChannelAudioPlayerFactory against a SimulatedAudioPlayer host, joined by an
 * in-process LocalMessengerPair. The host's time runs on a FakeClock, so the end of a sound can be
 * placed to the millisecond. The real dog.mp3 asset is used, and initTestCase measures its length
 * with mp3Duration. A LoggingSpeaker records what the host tells the machine's speaker, and
 * RecordingAudioPlayerFactory is checked beside the channel version for the same refusals and
 * answers. Each test gets a fresh messenger pair, and a host only when it calls host(), so it can
 * also run with no host at all.
 */
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/async/fake_clock.h"
#include "platform/audio_player/channel_audio_player_factory.h"
#include "platform/audio_player/mp3_duration.h"
#include "platform/audio_player/recording_audio_player_factory.h"
#include "platform/audio_player/simulated_audio_player.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "runner/test_registry.h"

namespace tst_audio_player {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// Both channel names are built from this prefix, as the checks in the first test show.
const QString kPrefix = QStringLiteral("app.kestrix.test");
const QString kDog = QStringLiteral("assets/audio/theft_alarm/dog.mp3");

// The App's assets as the source tree holds them.
std::optional<QByteArray> readAsset(const QString& path) {
  // Paths are taken relative to the source tree; a file that cannot be opened gives nullopt rather
  // than empty bytes, so a missing asset differs from an empty one.
  QFile file(QStringLiteral(KESTRIX_SOURCE_DIR "/") + path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// The machine's speaker as a log of what it was told.
class LoggingSpeaker final : public Speaker {
 public:
  explicit LoggingSpeaker(QStringList& log) : log_(log) {}
  // Logs only whether bytes arrived, not their content; arg(double) prints volume 1.0 as "1" and
  // 0.5 as "0.5", as the expected log shows.
  void play(qint64 player, const QString& asset, const QByteArray& mp3, bool looping, double volume) override {
    log_.append(QStringLiteral("%1 play %2 %3 bytes %4 %5")
                    .arg(player)
                    .arg(asset)
                    .arg(mp3.size() > 0 ? "some" : "no")
                    .arg(looping ? "looped" : "once")
                    .arg(volume));
  }
  void setPaused(qint64 player, bool paused) override {
    log_.append(QStringLiteral("%1 %2").arg(player).arg(paused ? "pause" : "resume"));
  }
  void setVolume(qint64 player, double volume) override { log_.append(QStringLiteral("%1 volume %2").arg(player).arg(volume)); }
  void stop(qint64 player) override { log_.append(QStringLiteral("%1 stop").arg(player)); }

 private:
  QStringList& log_;
};

// Reduces a void task's outcome to whether it ended with a value, that is, without an error.
bool succeeds(QCoro::Task<> task) { return runTask(completed(std::move(task))).value.has_value(); }

}  // namespace

// The App's players against the host's simulated sound output, over an in-process messenger
// pair, with the host's time on a fake clock.
class TestAudioPlayer : public QObject {
  Q_OBJECT

  std::unique_ptr<LocalMessengerPair> pair_;
  FakeClock clock_;
  std::chrono::milliseconds dogLength_{0};

  // Builds a host on the pair's host side, sharing clock_ and loading assets through readAsset;
  // the default profile and a null speaker are used unless a test passes its own.
  std::unique_ptr<SimulatedAudioPlayer> host(AudioPlayerDeviceProfile profile = {},
                                             std::unique_ptr<Speaker> speaker = nullptr) {
    return std::make_unique<SimulatedAudioPlayer>(pair_->hostSide(), kPrefix, profile, clock_, readAsset,
                                                  std::move(speaker));
  }

 private slots:
  void initTestCase() {
    // initTestCase runs once before all tests; a failed check here stops the whole class, so no
    // timing test runs with an unknown length.
    const auto length = mp3Duration(*readAsset(kDog));
    QVERIFY(length);
    dogLength_ = *length;
  }
  // A new pair per test, dropped in cleanup, so no test sees messages or players from another.
  void init() { pair_ = std::make_unique<LocalMessengerPair>(); }
  void cleanup() { pair_.reset(); }

  void aSoundPlayedOnceCompletesAtItsEnd() {
    const auto phone = host();
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    QCOMPARE(ChannelAudioPlayerFactory::channelName(kPrefix), "app.kestrix.test/audio_player");
    QCOMPARE(ChannelAudioPlayerFactory::eventChannelName(kPrefix), "app.kestrix.test/audio_player/events");
    const auto player = app.create();
    const auto other = app.create();
    QSignalSpy completions(player.get(), &AudioPlayer::completed);
    QSignalSpy otherCompletions(other.get(), &AudioPlayer::completed);
    QVERIFY(succeeds(player->setAsset(kDog)));
    QVERIFY(succeeds(player->setVolume(0.25)));
    QVERIFY(succeeds(player->play()));
    // Only the player that made calls exists on the host; other never sent one.
    QCOMPARE(phone->players().size(), 1);
    // A copy: later checks read players() again to see new state.
    const SimulatedAudioPlayer::Playback playing = phone->players().constFirst();
    QCOMPARE(playing.asset, std::optional(kDog));
    QCOMPARE(playing.state, PlaybackState::Playing);
    QCOMPARE(playing.volume, 0.25);
    QVERIFY(!playing.looping);

    clock_.advance(dogLength_ - 1ms);
    // qWait(0) lets queued events run, so an early completion would show up here.
    QTest::qWait(0);
    QCOMPARE(completions.size(), 0);
    clock_.advance(1ms);
    QTRY_COMPARE(completions.size(), 1);
    // The completion is routed only to its own player over the shared event channel.
    QCOMPARE(otherCompletions.size(), 0);
    QCOMPARE(phone->players().constFirst().state, PlaybackState::Stopped);

    // Played again, it starts over from the beginning.
    QVERIFY(succeeds(player->play()));
    clock_.advance(dogLength_);
    QTRY_COMPARE(completions.size(), 2);
  }

  void aLoopedSoundPlaysUntilStoppedAndPauseKeepsItsPlace() {
    const auto phone = host();
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    const auto player = app.create();
    QSignalSpy completions(player.get(), &AudioPlayer::completed);
    QVERIFY(succeeds(player->setAsset(kDog)));
    QVERIFY(succeeds(player->setLooping(true)));
    QVERIFY(succeeds(player->play()));
    // Ten full rounds plus 300 ms into the eleventh.
    clock_.advance(dogLength_ * 10 + 300ms);
    QVERIFY(phone->players().constFirst().looping);
    QCOMPARE(phone->players().constFirst().state, PlaybackState::Playing);

    // Switched to once 300 ms into a round, then paused a while, it ends with that round.
    QVERIFY(succeeds(player->setLooping(false)));
    clock_.advance(100ms);
    QVERIFY(succeeds(player->pause()));
    clock_.advance(dogLength_ * 3);
    QCOMPARE(phone->players().constFirst().state, PlaybackState::Paused);
    QVERIFY(succeeds(player->play()));
    // Trace: 300 ms into the round plus 100 ms gives 400 ms played; the pause freezes that, so
    // after play 400 ms are left and advancing by length − 401 ms stops 1 ms short of the end.
    clock_.advance(dogLength_ - 401ms);
    QTest::qWait(0);
    QCOMPARE(completions.size(), 0);
    clock_.advance(1ms);
    QTRY_COMPARE(completions.size(), 1);

    QVERIFY(succeeds(player->setLooping(true)));
    QVERIFY(succeeds(player->play()));
    QVERIFY(succeeds(player->stop()));
    QCOMPARE(phone->players().constFirst().state, PlaybackState::Stopped);
    // Stopping cancels the host's end-of-sound timer, so none is left pending.
    QCOMPARE(clock_.pendingTimers(), 0);
  }

  void disposedOrDestroyedPlayersAreGoneFromTheHost() {
    const auto phone = host();
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    auto disposed = app.create();
    auto dropped = app.create();
    QVERIFY(succeeds(disposed->setAsset(kDog)));
    QVERIFY(succeeds(dropped->setAsset(kDog)));
    QVERIFY(succeeds(disposed->play()));
    QVERIFY(succeeds(disposed->dispose()));
    // Once disposed, the host refuses the player with a no-player platform error rather than
    // recreating it.
    QCOMPARE(failureKind(runTask(completed(disposed->play())).error), "PlatformException no-player");
    QCOMPARE(phone->players().size(), 1);
    // Disposing a playing player cancels its end-of-sound timer.
    QCOMPARE(clock_.pendingTimers(), 0);

    dropped.reset();  // never disposed: its destruction disposes it
    // QTRY because the disposal sent from the destructor reaches the host through the event loop.
    QTRY_VERIFY(phone->players().isEmpty());
  }

  void refusalsReachTheAppTyped_data() {
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QString>("failure");
    // Rows: whether the host has a speaker, the asset path, and the failure kind expected. Without
    // a speaker a valid asset still fails as unavailable. A missing or non-MP3 asset comes back
    // from the host as bad-asset. Absolute paths, paths with "..", resource addresses and the
    // empty path are refused as invalid_argument instead.
    QTest::newRow("no sound output") << false << kDog << "unavailable";
    QTest::newRow("no such asset") << true << "assets/audio/theft_alarm/cat.mp3" << "PlatformException bad-asset";
    QTest::newRow("not an MP3") << true << "assets/lottie/checking.json" << "PlatformException bad-asset";
    QTest::newRow("absolute path") << true << "/etc/hostname" << "invalid_argument";
    QTest::newRow("leaving the assets") << true << "assets/../CMakeLists.txt" << "invalid_argument";
    QTest::newRow("a resource address") << true << "qrc:/assets/audio/theft_alarm/dog.mp3" << "invalid_argument";
    QTest::newRow("empty") << true << "" << "invalid_argument";
  }

  void refusalsReachTheAppTyped() {
    QFETCH(bool, speaker);
    QFETCH(QString, asset);
    QFETCH(QString, failure);
    QStringList heard;
    const auto phone = host({speaker}, std::make_unique<LoggingSpeaker>(heard));
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    const auto player = app.create();
    const auto loaded = runTask(completed(player->setAsset(asset)));
    // Whichever fails first, loading or playing, gives the outcome under test.
    const auto outcome = loaded.error ? loaded : runTask(completed(player->play()));
    QVERIFY(outcome.error);
    QCOMPARE(outcome.errorAs<UnavailableException>() ? QStringLiteral("unavailable") : failureKind(outcome.error), failure);
    // No refused case reaches the speaker.
    QVERIFY(heard.isEmpty());

    // The fake must refuse the same paths as invalid_argument and refuse play without a speaker;
    // its handling of the bad-asset rows is not checked.
    RecordingAudioPlayerFactory fake(speaker);
    const auto fakePlayer = fake.create();
    const auto fakeLoaded = runTask(completed(fakePlayer->setAsset(asset)));
    if (failure == QLatin1String("invalid_argument")) QVERIFY(fakeLoaded.errorAs<std::invalid_argument>());
    if (!speaker) QVERIFY(runTask(completed(fakePlayer->play())).errorAs<UnavailableException>());
  }

  // The phone answers whether it has a sound output without a player or a sound; without
  // the host's service the question fails rather than answering.
  void thePhoneSaysWhetherItHasASoundOutput() {
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    // Without a host the question fails with MissingPluginException instead of answering false.
    QVERIFY(runTask(app.hasSoundOutput()).errorAs<MissingPluginException>());
    for (const bool speaker : {true, false}) {
      QStringList heard;
      // Each pass builds its own host with that profile, and it is gone at the end of the pass.
      const auto phone = host({speaker}, std::make_unique<LoggingSpeaker>(heard));
      QCOMPARE(runTask(app.hasSoundOutput()).value, std::optional<bool>(speaker));
      // Asking neither creates a player nor plays anything.
      QVERIFY(phone->players().isEmpty());
      QVERIFY(heard.isEmpty());
      RecordingAudioPlayerFactory fake(speaker);
      QCOMPARE(runTask(fake.hasSoundOutput()).value, std::optional<bool>(speaker));
    }
  }

  void theMachinesSpeakerHearsWhatThePhonePlays() {
    QStringList heard;
    const auto phone = host({}, std::make_unique<LoggingSpeaker>(heard));
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    const auto player = app.create();
    QVERIFY(succeeds(player->setAsset(kDog)));
    QVERIFY(succeeds(player->setLooping(true)));
    QVERIFY(succeeds(player->play()));
    QVERIFY(succeeds(player->pause()));
    QVERIFY(succeeds(player->setVolume(0.5)));
    QVERIFY(succeeds(player->play()));
    QVERIFY(succeeds(player->dispose()));
    // Player 1 starts looped at the default volume 1. The volume change made while paused is
    // passed on at once, resume follows the second play, and dispose ends in stop.
    QCOMPARE(heard, (QStringList{"1 play " + kDog + " some bytes looped 1", "1 pause", "1 volume 0.5",
                                 "1 resume", "1 stop"}));
  }

  void callsWithoutTheHostOrWithMalformedArgumentsFail() {
    ChannelAudioPlayerFactory app(pair_->appSide(), kPrefix);
    const auto player = app.create();
    QVERIFY(runTask(completed(player->play())).errorAs<MissingPluginException>());
    // No host exists yet, so the volume of 1.5 is refused on the app side before any message is
    // sent.
    QVERIFY(runTask(completed(player->setVolume(1.5))).errorAs<std::invalid_argument>());

    const auto phone = host();
    // A bare MethodChannel skips the app-side checks, reaching the host's own argument checks.
    const MethodChannel channel(pair_->appSide(), ChannelAudioPlayerFactory::channelName(kPrefix));
    EncodableMap noPlayer;
    noPlayer.insert("asset", kDog);
    QCOMPARE(failureKind(runTask(channel.invokeMethod(QStringLiteral("load"), noPlayer)).error),
             "PlatformException bad-arguments");
    EncodableMap loud;
    loud.insert("player", 7);
    loud.insert("volume", 2.0);
    QCOMPARE(failureKind(runTask(channel.invokeMethod(QStringLiteral("setVolume"), loud)).error),
             "PlatformException bad-arguments");
    // A method the host does not handle fails as MissingPluginException, even with arguments it
    // could read.
    QCOMPARE(failureKind(runTask(channel.invokeMethod(QStringLiteral("seek"), loud)).error), "MissingPluginException");
  }

  void profileReadsOnlyWhetherThereIsASpeaker() {
    // A missing speaker key means there is a speaker, and other keys are ignored.
    QVERIFY(AudioPlayerDeviceProfile::fromJson({{"gyroscope", false}}).speaker);
    QVERIFY(!AudioPlayerDeviceProfile::fromJson({{"speaker", false}}).speaker);
    // A number where a bool belongs is refused rather than converted.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AudioPlayerDeviceProfile::fromJson({{"speaker", 0}}));
  }

  void recordingFakeLogsAndCompletesOnRequest() {
    RecordingAudioPlayerFactory fake;
    const auto first = fake.create();
    const auto second = fake.create();
    QSignalSpy completions(second.get(), &AudioPlayer::completed);
    QVERIFY(succeeds(first->setAsset(kDog)));
    QVERIFY(succeeds(first->setLooping(true)));
    QVERIFY(succeeds(first->play()));
    QVERIFY(succeeds(second->setAsset(kDog)));
    QVERIFY(succeeds(second->play()));
    // Numbers start at 1, and playing() is the player that played last.
    QCOMPARE(fake.playing(), fake.players().at(1).data());
    // Completing a looped player neither emits completed nor ends its playing.
    fake.players().at(0)->complete();  // looped: plays on
    fake.players().at(1)->complete();
    QCOMPARE(completions.size(), 1);
    // Once the second completes, playing() falls back to the first, which is still looping.
    QCOMPARE(fake.playing(), fake.players().at(0).data());
    QVERIFY(succeeds(first->dispose()));
    QVERIFY(runTask(completed(first->play())).errorAs<PlatformException>());
    // The play after dispose is still logged, although it fails.
    QCOMPARE(fake.log(), (QStringList{"1 load " + kDog, "1 loop", "1 play", "2 load " + kDog, "2 play", "1 dispose",
                                      "1 play"}));
  }
};

KESTRIX_CORE_TEST(TestAudioPlayer)

}  // namespace tst_audio_player

#include "tst_audio_player.moc"
