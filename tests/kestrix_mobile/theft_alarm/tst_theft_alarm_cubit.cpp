/*
 * Tests the theft alarm holder through a fresh fixture that init builds after installing a
 * recording analytics service, and that cleanup destroys before removing that service. Each test
 * drives the alarm with the fixture's inputs: the host's lock call, gyroscope readings, lifecycle
 * values and account reports. It settles queued deliveries and then checks the state flags,
 * whether the gyroscope is still read, the tracked event names or the snapshot box. Snapshot tests
 * write raw JSON into the box and rebuild the holder with makeCubit so that it restores from that
 * JSON, and they check PINs by awaiting pinMatches.
 */
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <cmath>
#include <limits>

#include "kestrix_core/theft_alarm/protected_pin.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_fixture.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

// QTest can carry RotationRate as a data column only once it is a registered metatype.
Q_DECLARE_METATYPE(kestrix::platform::RotationRate)

namespace tst_theft_alarm_cubit {

using namespace kestrix;
using mobile::DashboardRootState;
using mobile::TheftAlarmCubit;
using platform::AppLifecycleState;
using platform::RotationRate;

namespace {

// Only the y axis is beyond 1 rad/s, so under the strict rule tested below this reading counts as
// movement.
const RotationRate kShaken{0.0, 1.5, 0.0};

}  // namespace

class TestTheftAlarmCubit : public QObject {
  Q_OBJECT

 private slots:
  // The recorder is installed before the fixture is built, so events() sees whatever the holder
  // tracks from the moment it exists.
  void init() {
    analytics_ = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics_);
    fixture_.emplace();
  }
  void cleanup() {
    // The fixture goes first, so the holder is torn down while the recorder is still installed.
    fixture_.reset();
    platform::installAnalyticsService(nullptr);
  }

  // Steps: arm, disarm, lock (the host's "deviceLocked"), shake (a reading of 1.5 rad/s),
  // resume, release (the right PIN), and the account's status: sign out, deleting (the
  // account being deleted), sign in. The flags after them: armed, screen locked, moved, PIN
  // locked; and whether the gyroscope is still read.
  void flagsFollowTheAlarmsCourse_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<bool>("watching");
    // With no steps, nothing is armed and the gyroscope is not read.
    QTest::newRow("disarmed") << QStringList{} << QList<bool>{false, false, false, false} << false;
    QTest::newRow("armed") << QStringList{"arm"} << QList<bool>{true, false, false, false} << true;
    // A shake while the screen is unlocked is not movement, and resuming without a lock raises no
    // PIN lock.
    QTest::newRow("shaken while unlocked") << QStringList{"arm", "shake", "resume"}
                                           << QList<bool>{true, false, false, false} << true;
    QTest::newRow("locked") << QStringList{"arm", "lock"} << QList<bool>{true, true, false, false} << true;
    // Once movement is found while locked, the gyroscope stops being read.
    QTest::newRow("locked and moved") << QStringList{"arm", "lock", "shake"} << QList<bool>{true, true, true, false}
                                      << false;
    // Resuming after a lock clears armed and screen locked and raises the PIN lock, whether or not
    // the phone moved.
    QTest::newRow("locked, resumed unmoved") << QStringList{"arm", "lock", "resume"}
                                             << QList<bool>{false, false, false, true} << false;
    QTest::newRow("locked, moved, resumed") << QStringList{"arm", "lock", "shake", "resume"}
                                            << QList<bool>{false, false, true, true} << false;
    QTest::newRow("released") << QStringList{"arm", "lock", "shake", "resume", "release"}
                              << QList<bool>{false, false, false, false} << false;
    // Disarming while locked cancels the lock, so the later shake and resume raise nothing.
    QTest::newRow("disarmed while locked") << QStringList{"arm", "lock", "disarm", "shake", "resume"}
                                           << QList<bool>{false, false, false, false} << false;
    QTest::newRow("last choice wins") << QStringList{"arm", "disarm", "arm", "lock", "shake"}
                                      << QList<bool>{true, true, true, false} << false;
    // A lock that comes before arming still counts once armed, so the following shake is movement.
    QTest::newRow("locked before arming") << QStringList{"lock", "arm", "shake"}
                                          << QList<bool>{true, true, true, false} << false;
    // After release, arming starts from clean flags and reads the gyroscope again.
    QTest::newRow("rearmed after release") << QStringList{"arm", "lock", "resume", "release", "arm"}
                                           << QList<bool>{true, false, false, false} << true;
    // The alarm ends with the signed-in session: a later lock and movement raise nothing.
    QTest::newRow("signed out while armed") << QStringList{"arm", "sign out", "lock", "shake", "resume"}
                                            << QList<bool>{false, false, false, false} << false;
    QTest::newRow("signed out while locked") << QStringList{"arm", "lock", "sign out", "shake", "resume"}
                                             << QList<bool>{false, false, false, false} << false;
    QTest::newRow("signed out with the lock raised") << QStringList{"arm", "lock", "shake", "resume", "sign out"}
                                                     << QList<bool>{false, false, false, false} << false;
    // An account being deleted ends the alarm just as signing out does, even with movement already
    // recorded.
    QTest::newRow("account being deleted") << QStringList{"arm", "lock", "shake", "deleting", "resume"}
                                           << QList<bool>{false, false, false, false} << false;
    // Signing in again lets the alarm be armed and raised anew.
    QTest::newRow("armed again once signed in") << QStringList{"arm", "sign out", "sign in", "arm", "lock", "shake"}
                                                << QList<bool>{true, true, true, false} << false;
  }
  void flagsFollowTheAlarmsCourse() {
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, flags);
    QFETCH(bool, watching);
    TheftAlarmCubit& cubit = *fixture_->cubit;
    // Steps run in order, and each name drives exactly one input. Any unknown name is silently
    // skipped.
    for (const QString& step : steps) {
      if (step == "arm") cubit.toggle(true);
      if (step == "disarm") cubit.toggle(false);
      if (step == "lock") fixture_->deviceLocked();
      if (step == "shake") fixture_->gyroscope.send(kShaken);
      if (step == "resume") fixture_->lifecycleTo(AppLifecycleState::resumed);
      if (step == "release") cubit.releaseTheftLock();
      if (step == "sign out") fixture_->accountTo(core::AuthStatus::unauthenticated);
      if (step == "deleting") fixture_->accountTo(core::AuthStatus::deletingAccount);
      if (step == "sign in") fixture_->accountTo(core::AuthStatus::authenticated);
      // Settling after every step lets lifecycle, channel and account deliveries arrive before the
      // next step acts.
      TheftAlarmFixture::settle();
    }
    const mobile::TheftAlarmState& s = cubit.state();
    // The flags are compared as one list in the order armed, screen locked, moved, PIN locked.
    QCOMPARE((QList<bool>{s.isEnabled, s.isScreenLocked, s.hasPhoneMoved, s.isPinLocked}), flags);
    QCOMPARE(fixture_->gyroscope.isListening(), watching);
  }

  void lockSwitchesTheDashboardToItsTiles() {
    // The dashboard starts on settings, so the check below shows that the PIN lock moves it to
    // areas.
    fixture_->root.emitState(DashboardRootState::settings);
    fixture_->cubit->toggle(true);
    fixture_->deviceLocked();
    fixture_->lifecycleTo(AppLifecycleState::resumed);
    QCOMPARE(fixture_->root.state(), DashboardRootState::areas);
    QVERIFY(fixture_->cubit->state().isPinLocked);
  }

  // Rows fix the rule: an axis counts only if its magnitude is strictly beyond 1, so 1.0 and -1.0
  // are still. A NaN axis never counts alone, yet it does not hide another axis at -3.0.
  void movementIsAStrictlyFasterRotation_data() {
    QTest::addColumn<RotationRate>("rate");
    QTest::addColumn<bool>("moved");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("exactly 1 and just below") << RotationRate{1.0, -1.0, 0.99} << false;
    QTest::newRow("y just beyond, negative") << RotationRate{0.0, -1.01, 0.0} << true;
    QTest::newRow("x just beyond") << RotationRate{1.0001, 0.0, 0.0} << true;
    QTest::newRow("z beyond") << RotationRate{0.0, 0.0, 2.0} << true;
    QTest::newRow("not a number") << RotationRate{nan, nan, nan} << false;
    QTest::newRow("not a number beside a movement") << RotationRate{nan, 0.0, -3.0} << true;
    QTest::newRow("still") << RotationRate{} << false;
  }
  void movementIsAStrictlyFasterRotation() {
    QFETCH(RotationRate, rate);
    QFETCH(bool, moved);
    fixture_->cubit->toggle(true);
    fixture_->deviceLocked();
    // The reading arrives while armed and locked, the only state in which a reading can mark
    // movement.
    QVERIFY(fixture_->gyroscope.send(rate));
    // This is checked before settling, so the moved flag is set while the reading itself is
    // delivered.
    QCOMPARE(fixture_->cubit->state().hasPhoneMoved, moved);
    TheftAlarmFixture::settle();
    // After settling, reading stops exactly when movement was found and goes on otherwise.
    QCOMPARE(fixture_->gyroscope.isListening(), !moved);
    // Whatever the outcome, the last sampling period requested was the holder's own constant.
    QCOMPARE(fixture_->gyroscope.samplingPeriods().constLast(), TheftAlarmCubit::kSamplingPeriod);
  }

  void hiddenEventOncePerStayAway() {
    // Going inactive while disarmed tracks nothing.
    fixture_->lifecycleTo(AppLifecycleState::inactive);
    fixture_->cubit->toggle(true);
    fixture_->lifecycleTo(AppLifecycleState::inactive);
    // Inactive, paused and inactive again are one stay away, so only one event is tracked.
    fixture_->lifecycleTo(AppLifecycleState::paused);
    fixture_->lifecycleTo(AppLifecycleState::inactive);
    QCOMPARE(events(), QStringList{"AppHiddenTheftAlarmEnabled"});
    fixture_->lifecycleTo(AppLifecycleState::resumed);
    // A resume ends the stay away, and the next inactive tracks a second event.
    fixture_->lifecycleTo(AppLifecycleState::inactive);
    QCOMPARE(events(), (QStringList{"AppHiddenTheftAlarmEnabled", "AppHiddenTheftAlarmEnabled"}));
  }

  void otherHostCallsAreAnsweredWithoutEffect() {
    // An unknown method with an argument is answered with an empty value and leaves the lock flag
    // untouched.
    const platform::EncodableValue answer = platform::test::awaitTask(
        platform::MethodChannel(fixture_->pair.hostSide(), QString::fromLatin1(TheftAlarmFixture::kAppChannel))
            .invokeMethod(QStringLiteral("deviceUnlocked"), platform::EncodableValue(QStringLiteral("x"))));
    QCOMPARE(answer, platform::EncodableValue());
    QVERIFY(!fixture_->cubit->state().isScreenLocked);
  }

  // The phone is asked when the holder is made, so the reason shows before anyone arms, and
  // arming is refused from then on. A phone that cannot be asked is found out by arming.
  void phoneWithoutGyroscopeSaysSoBeforeArming() {
    // This replaces the fixture built in init with one whose gyroscope is absent; settling lets
    // the holder's ask complete.
    fixture_.emplace(false);
    TheftAlarmFixture::settle();
    QCOMPARE(fixture_->cubit->unavailable(), "noGyroscope");
    QVERIFY(!fixture_->cubit->canArm());
    // No sampling period was ever requested, so the gyroscope was never started.
    QVERIFY(fixture_->gyroscope.samplingPeriods().isEmpty());
    fixture_->cubit->toggle(true);
    // The arm request is refused outright, so the toggle back changes nothing and the reason
    // stays.
    fixture_->cubit->toggle(false);
    QVERIFY(!fixture_->cubit->isEnabled());
    QCOMPARE(fixture_->cubit->unavailable(), "noGyroscope");
    QVERIFY(fixture_->gyroscope.samplingPeriods().isEmpty());

    // A holder whose ask fails shows no reason yet; only the arm attempt below reveals the
    // gyroscope is missing.
    fixture_->gyroscope.setAskFails(true);
    fixture_->makeCubit();
    TheftAlarmFixture::settle();
    QCOMPARE(fixture_->cubit->unavailable(), "");
    fixture_->cubit->toggle(true);
    TheftAlarmFixture::settle();
    QVERIFY(!fixture_->cubit->isEnabled());
    QCOMPARE(fixture_->cubit->unavailable(), "noGyroscope");
    QVERIFY(!fixture_->cubit->canArm());
  }

  void phoneWithAGyroscopeCanArm() {
    TheftAlarmFixture::settle();
    QVERIFY(fixture_->cubit->canArm());
    QCOMPARE(fixture_->cubit->unavailable(), "");
  }

  // A PIN check never runs on the calling (UI) thread: the call returns before the answer.
  void pinCheckRunsOffTheCallersThread() {
    // A PIN is stored first so that the check below has something to match.
    platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("0427")));
    // Every thread of the pool is held: a check made on the pool cannot have ended when the
    // call returns, one made on this thread has.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    QSemaphore held;
    QSemaphore released;
    // The guard frees the pool tasks even if a QVERIFY returns early, so no pool thread stays
    // blocked after the test.
    const auto release = qScopeGuard([&] { released.release(threads); });
    for (int i = 0; i < threads; ++i) {
      pool.start([&held, &released] {
        held.release();
        released.acquire();
      });
    }
    // Wait until every pool thread is inside a task, so no thread is free to run the check.
    held.acquire(threads);
    QCoro::Task<bool> check = fixture_->cubit->pinMatches(QStringLiteral("0427"));
    // Not ready here proves the check was queued elsewhere rather than run on this thread.
    QVERIFY(!check.isReady());
    // Freeing the pool lets the queued check run; awaiting it then yields true for the right PIN.
    released.release(threads);
    QVERIFY(platform::test::awaitTask(std::move(check)));
  }

  // A snapshot whose PIN cannot be checked holds no PIN, and the write after the read says so.
  void damagedPinIsDroppedAtTheRead() {
    // The pin field looks like a protected value, but the holder cannot check it.
    platform::test::awaitTask(
        fixture_->snapshots->write(TheftAlarmCubit::kStorageName, R"({"pin":"pbkdf2-sha256$120000$!!$??"})"));
    // Rebuilding the holder makes it restore from the snapshot just written.
    fixture_->makeCubit();
    QVERIFY(!fixture_->cubit->isPinSet());
    QVERIFY(!matches(QStringLiteral("0000")));
    // The restore rewrote the snapshot at once with the PIN set to null.
    QVERIFY(fixture_->snapshots->read(TheftAlarmCubit::kStorageName)->contains(QStringLiteral(R"("pin":null)")));
  }

  // PIN and sound survive a restart; nothing else does.
  void snapshotKeepsPinAndSound() {
    platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("0427")));
    fixture_->cubit->selectSound(core::availableAlarmSounds().at(4));
    fixture_->cubit->toggle(true);
    // The snapshot holds the PIN only in protected form, never the digits.
    const QString written = *fixture_->snapshots->read(TheftAlarmCubit::kStorageName);
    QVERIFY(!written.contains(QStringLiteral("0427")));
    // Rebuilding reads the snapshot again, as a restart would. The armed flag and the sound list
    // are not restored, so the holder comes back disarmed with the full list.
    fixture_->makeCubit();
    QCOMPARE(fixture_->cubit->state().selectedSound.title, "Dog");
    QVERIFY(matches(QStringLiteral("0427")));
    QVERIFY(!matches(QStringLiteral("0426")));
    QVERIFY(!fixture_->cubit->isEnabled());
    QCOMPARE(fixture_->cubit->state().sounds, core::availableAlarmSounds());
  }

  void clearPinIsRewrittenProtectedAtOnce() {
    // A snapshot holding a PIN in clear digits is still accepted on restore.
    platform::test::awaitTask(fixture_->snapshots->write(TheftAlarmCubit::kStorageName, R"({"pin":"0427"})"));
    fixture_->makeCubit();
    // By the time the holder is built, the clear PIN has already been replaced in the box by its
    // protected form.
    const QString written = *fixture_->snapshots->read(TheftAlarmCubit::kStorageName);
    QVERIFY2(!written.contains(QStringLiteral("0427")), qPrintable(written));
    QVERIFY(matches(QStringLiteral("0427")));
  }

  void unreadablePinStartsAfresh() {
    // A number where a string is expected makes the restore fail as a whole.
    platform::test::awaitTask(fixture_->snapshots->write(TheftAlarmCubit::kStorageName, R"({"pin":427})"));
    QStringList failures;
    // The handler is set only around the rebuild, so failures from other tests are never collected
    // here.
    setDetachedFailureHandler([&failures](std::exception_ptr, const QString& what) { failures.append(what); });
    fixture_->makeCubit();
    setDetachedFailureHandler({});
    QCOMPARE(failures, QStringList{"snapshot restore of TheftAlarmCubit"});
    QVERIFY(!fixture_->cubit->isPinSet());
    // The failed restore is followed by a write of the defaults: no PIN and the Alarm sound.
    QCOMPARE(*fixture_->snapshots->read(TheftAlarmCubit::kStorageName),
             R"({"pin":null,"selectedSound":{"assetPath":"assets/audio/theft_alarm/alarm.mp3","title":"Alarm"}})");
  }

  // A new PIN replaces the one before once it is stored. On a full disk it is refused and the
  // PIN before stays in force, in memory as after a restart; the sound chosen meanwhile is
  // held back and written when the App ends.
  void setPinReplacesThePinOnceStored() {
    platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("1111")));
    platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("9999")));
    // Only the latest stored PIN matches.
    QVERIFY(!matches(QStringLiteral("1111")));
    QVERIFY(matches(QStringLiteral("9999")));
    {
      // While this guard lives, the box file cannot grow past its current size; it stops when the
      // block ends.
      const auto full = fixture_->diskFull();
      fixture_->cubit->toggle(true);
      fixture_->cubit->toggle(false);
      // The toggles and the sound change are made on the full disk without any error being thrown
      // here.
      fixture_->cubit->selectSound(core::availableAlarmSounds().at(4));
      const QString refused = platform::test::thrownMessage<platform::StorageError>(
          [this] { platform::test::awaitTask(fixture_->cubit->setPin(QStringLiteral("2580"))); });
      QVERIFY2(refused.startsWith(QStringLiteral("Cannot write to box 'hydrated_box'")), qPrintable(refused));
      // The refused PIN never replaced the stored one in memory.
      QVERIFY(matches(QStringLiteral("9999")));
      QVERIFY(!matches(QStringLiteral("2580")));
    }
    // The restart writes the snapshots held back during the full disk. The sound survives and the
    // refused PIN still does not.
    fixture_->restart();
    QVERIFY(matches(QStringLiteral("9999")));
    QVERIFY(!matches(QStringLiteral("2580")));
    QCOMPARE(fixture_->cubit->state().selectedSound.title, "Dog");
  }

 private:
  // Blocks until the holder's check of entry finishes and returns its answer.
  bool matches(const QString& entry) { return platform::test::awaitTask(fixture_->cubit->pinMatches(entry)); }

  QStringList events() const {
    QStringList names;
    // Names are listed in the order they were tracked, including repeats.
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  std::shared_ptr<platform::RecordingAnalyticsService> analytics_;
  std::optional<TheftAlarmFixture> fixture_;
};

// Registers the class with the test runner.
KESTRIX_CORE_TEST(TestTheftAlarmCubit)

}  // namespace tst_theft_alarm_cubit

#include "tst_theft_alarm_cubit.moc"
