#include <QSignalSpy>
#include <QTest>

#include "kestrix_mobile/theft_alarm/theft_alarm_fixture.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_trigger.h"
#include "platform/audio_player/recording_audio_player_factory.h"
#include "platform/haptics/recording_haptic_feedback.h"
#include "platform/navigation/route.h"
#include "platform/system_volume/recording_system_volume.h"
#include "runner/test_registry.h"

namespace tst_theft_alarm_trigger {

using namespace kestrix;
using mobile::TheftAlarmPinEntry;
using mobile::TheftAlarmTrigger;
using platform::AppLifecycleState;

// The dashboard's screens as the trigger sees them: each PIN page it opens is a route of its
// own, not on any navigator.
class FakeAlarmScreens : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QVariant openPinPage(const QVariant& entry) {
    entries.append(qobject_cast<TheftAlarmPinEntry*>(entry.value<QObject*>()));
    auto* route = new platform::Route(platform::RouteSettings{QStringLiteral("TheftAlarm"), {}}, {}, {});
    route->setParent(this);
    return QVariant::fromValue<QObject*>(route);
  }

  QList<QPointer<TheftAlarmPinEntry>> entries;
};

class TestTheftAlarmTrigger : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_.emplace();
    volume_.emplace(0.3);
    players_.emplace();
    trigger_.emplace(*fixture_->cubit, TheftAlarmTrigger::Services{*players_, *volume_, haptics_, fixture_->clock});
    platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("0427")));
    fixture_->cubit->selectSound(core::availableAlarmSounds().at(4));
  }
  void cleanup() {
    trigger_.reset();
    fixture_.reset();
    screens_.entries.clear();
  }

  void movedPhoneSoundsLoopedAtFullVolumeUntilTheRightPin() {
    trigger_->attach(&screens_);
    goOff(true);
    platform::RecordingAudioPlayer* player = players_->playing();
    QVERIFY(player);
    QCOMPARE(player->asset(), "assets/audio/theft_alarm/dog.mp3");
    QVERIFY(player->looping());
    QCOMPARE(volume_->level(), 1.0);
    QVERIFY(!volume_->indicatorShown());
    QCOMPARE(screens_.entries.size(), 1);
    TheftAlarmPinEntry* entry = screens_.entries.constFirst();
    QCOMPARE(entry->mode(), mobile::PinMode::check);

    enter(*entry, "0428");
    QVERIFY(players_->playing());
    QVERIFY(fixture_->cubit->isPinLocked());
    QVERIFY(haptics_.performed().contains(platform::HapticKind::Vibrate));

    enter(*entry, "0427");
    QVERIFY(!players_->playing());
    QCOMPARE(volume_->level(), 0.3);
    QVERIFY(volume_->indicatorShown());
    QVERIFY(!fixture_->cubit->isPinLocked());
    QVERIFY(!fixture_->cubit->state().hasPhoneMoved);
  }

  // The alarm ends with the signed-in session (a log-out, a deletion), which takes the
  // dashboard and its PIN page away: the sound stops, the user's volume and the system's
  // indicator come back, the lock is released, the page's entry goes, and no page waits for
  // a later dashboard.
  void sessionEndEndsTheAlarm_data() {
    QTest::addColumn<core::AuthStatus>("status");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("dashboardShown");
    QTest::newRow("signed out while sounding") << core::AuthStatus::unauthenticated << true << true;
    QTest::newRow("account being deleted while sounding") << core::AuthStatus::deletingAccount << true << true;
    QTest::newRow("signed out over the silent PIN page") << core::AuthStatus::unauthenticated << false << true;
    QTest::newRow("signed out while the page waits for the dashboard")
        << core::AuthStatus::unauthenticated << true << false;
  }
  void sessionEndEndsTheAlarm() {
    QFETCH(core::AuthStatus, status);
    QFETCH(bool, moved);
    QFETCH(bool, dashboardShown);
    if (dashboardShown) trigger_->attach(&screens_);
    goOff(moved);
    QCOMPARE(players_->playing() != nullptr, moved);
    fixture_->accountTo(status);
    QVERIFY(!players_->playing());
    // Raised for the sound, then put back.
    const QList<double> levels = moved ? QList<double>({1.0, 0.3}) : QList<double>();
    QCOMPARE(volume_->levelsSet(), levels);
    QVERIFY(volume_->indicatorShown());
    QVERIFY(!fixture_->cubit->isPinLocked());
    for (const QPointer<TheftAlarmPinEntry>& entry : screens_.entries) QTRY_VERIFY(entry.isNull());
    trigger_->attach(&screens_);
    QCOMPARE(screens_.entries.size(), dashboardShown ? 1 : 0);
    QVERIFY(!players_->playing());
  }

  void unmovedPhoneOpensThePinPageSilently() {
    trigger_->attach(&screens_);
    goOff(false);
    QVERIFY(!players_->playing());
    QCOMPARE(screens_.entries.size(), 1);
    enter(*screens_.entries.constFirst(), "0427");
    QVERIFY(!fixture_->cubit->isPinLocked());
    QCOMPARE(volume_->levelsSet(), QList<double>{});
    QVERIFY(players_->players().isEmpty());
  }

  void lockWithoutDashboardWaitsForIt() {
    goOff(true);
    QVERIFY(players_->playing());
    QVERIFY(screens_.entries.isEmpty());
    trigger_->attach(&screens_);
    QCOMPARE(screens_.entries.size(), 1);
    QVERIFY(fixture_->cubit->isPinLocked());
  }

  void lockWithoutPinIsReleasedAtOnce() {
    fixture_->snapshots->write(mobile::TheftAlarmCubit::kStorageName, R"({"pin":null})");
    trigger_.reset();
    fixture_->makeCubit();
    trigger_.emplace(*fixture_->cubit, TheftAlarmTrigger::Services{*players_, *volume_, haptics_, fixture_->clock});
    trigger_->attach(&screens_);
    goOff(true);
    QVERIFY(!fixture_->cubit->isPinLocked());
    QVERIFY(screens_.entries.isEmpty());
    QVERIFY(!players_->playing());
  }

  void secondAlarmReplacesTheFirstPlayer() {
    trigger_->attach(&screens_);
    goOff(true);
    enter(*screens_.entries.constFirst(), "0427");
    goOff(true);
    int alive = 0;
    for (const auto& player : players_->players()) {
      if (player && player->state() == platform::PlaybackState::Playing) ++alive;
    }
    QCOMPARE(alive, 1);
    QCOMPARE(screens_.entries.size(), 2);
  }

  // A volume that cannot be read is still raised for the alarm, and stays at the maximum
  // after the right PIN; a read level is put back.
  void unreadableVolumeIsStillRaised() {
    volume_->setReadFails(true);
    trigger_->attach(&screens_);
    goOff(true);
    QVERIFY(players_->playing());
    QCOMPARE(volume_->level(), 1.0);
    enter(*screens_.entries.constFirst(), "0427");
    QVERIFY(!players_->playing());
    QCOMPARE(volume_->levelsSet(), QList<double>{1.0});
    QVERIFY(volume_->indicatorShown());
  }

  // The phone is asked when the trigger is made: the reason is known before anyone arms, and
  // no player is made to find out. A phone that cannot be asked is asked again at arming.
  void phoneWithoutSoundOutputSaysSoBeforeArming() {
    trigger_.reset();
    players_.emplace(false);
    trigger_.emplace(*fixture_->cubit, TheftAlarmTrigger::Services{*players_, *volume_, haptics_, fixture_->clock});
    TheftAlarmFixture::settle();
    QCOMPARE(fixture_->cubit->unavailable(), "noSoundOutput");
    QVERIFY(!fixture_->cubit->canArm());
    fixture_->cubit->toggle(true);
    QVERIFY(!fixture_->cubit->isEnabled());
    QVERIFY(players_->players().isEmpty());

    trigger_.reset();
    players_->setFails(true);
    fixture_->makeCubit();
    trigger_.emplace(*fixture_->cubit, TheftAlarmTrigger::Services{*players_, *volume_, haptics_, fixture_->clock});
    TheftAlarmFixture::settle();
    QVERIFY(fixture_->cubit->canArm());
    players_->setFails(false);
    fixture_->cubit->toggle(true);
    TheftAlarmFixture::settle();
    QVERIFY(!fixture_->cubit->isEnabled());
    QCOMPARE(fixture_->cubit->unavailable(), "noSoundOutput");
  }

 private:
  // Arms, locks, moves the phone when asked, and resumes.
  void goOff(bool moved) {
    fixture_->cubit->toggle(true);
    TheftAlarmFixture::settle();
    fixture_->deviceLocked();
    if (moved) fixture_->gyroscope.send({3.0, 0.0, 0.0});
    fixture_->lifecycleTo(AppLifecycleState::resumed);
    TheftAlarmFixture::settle();
  }

  // Types the digits and waits for the check, which runs on another thread, to answer.
  void enter(TheftAlarmPinEntry& entry, const char* digits) {
    QSignalSpy matched(&entry, &TheftAlarmPinEntry::checked);
    QSignalSpy missed(&entry, &TheftAlarmPinEntry::shake);
    for (const char* digit = digits; *digit; ++digit) entry.pressDigit(*digit - '0');
    QTRY_VERIFY(!matched.isEmpty() || !missed.isEmpty());
    fixture_->clock.advance(TheftAlarmPinEntry::kShakeDuration);
    TheftAlarmFixture::settle();
  }

  std::optional<TheftAlarmFixture> fixture_;
  std::optional<platform::RecordingSystemVolume> volume_;
  std::optional<platform::RecordingAudioPlayerFactory> players_;
  platform::RecordingHapticFeedback haptics_;
  FakeAlarmScreens screens_;
  std::optional<TheftAlarmTrigger> trigger_;
};

KESTRIX_CORE_TEST(TestTheftAlarmTrigger)

}  // namespace tst_theft_alarm_trigger

#include "tst_theft_alarm_trigger.moc"
