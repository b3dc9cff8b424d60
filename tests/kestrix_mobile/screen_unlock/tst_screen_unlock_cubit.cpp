#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/common/tutorial_video_url.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"
#include "platform/channels/unavailable_exception.h"
#include "l10n/app_localizations_lookup.h"
#include "runner/test_registry.h"
#include "screen_unlock_world.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/video/pending_file_path.h"

namespace tst_screen_unlock_cubit {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using Lifecycle = AppLifecycleState;

namespace {

QJsonObject jsonOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

}  // namespace

class TestScreenUnlockCubit : public QObject {
  Q_OBJECT

 private slots:
  // Armed, locked and unlocked: one photo with the front camera, stored as awaiting review,
  // the lock flag cleared, the catcher disarmed and the App sent to the background.
  void anArmedLockAndUnlockTakesOnePhoto() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.arm();
    world.lockAndUnlock();
    QCOMPARE(world.camera.pictures(), QStringList{"1"});
    const QStringList photos = QCoro::waitFor(world.repo->getPictures());
    QCOMPARE(photos.size(), 1);
    QCOMPARE(cubit.state().unreviewedPictures, photos);
    QCOMPARE(cubit.state().allPictures, photos);
    QVERIFY(!cubit.state().isScreenLocked);
    QVERIFY(!cubit.state().isEnabled);
    QVERIFY(!cubit.state().isWhiteScreen);
    QCOMPARE(world.deviceLock.timesSentToBackground(), 1);
    QCOMPARE(world.events("TakePicture"), QStringList{R"({"allPicturesCount":"0","unreviewedPicturesCount":"1"})"});
    QCOMPARE(world.events("AppHiddenScreenUnlockEnabled").size(), 1);
    // The next unlock takes nothing: one photo per arming.
    world.lockAndUnlock();
    QCOMPARE(world.camera.pictures().size(), 1);
  }

  // What the lifecycle does to the flags: the lock counts only while armed, the event goes
  // once per absence, the page is white while an armed App is away, and a lock screen the
  // device cannot report leaves the flag as it was.
  void lifecycleChanges_data() {
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QList<int>>("changes");  // Lifecycle values; negative: locked while entering
    QTest::addColumn<bool>("screenLocked");
    QTest::addColumn<bool>("whiteScreen");
    QTest::addColumn<int>("hiddenEvents");
    const int locked = -100;
    const int inactive = int(Lifecycle::inactive), paused = int(Lifecycle::paused), resumed = int(Lifecycle::resumed);
    QTest::newRow("armed, away twice without a resume") << true << QList{inactive, paused, inactive} << false << true << 1;
    QTest::newRow("armed, back without a lock") << true << QList{inactive, resumed} << false << false << 1;
    QTest::newRow("armed, locked while away") << true << QList{inactive, locked + paused} << true << true << 1;
    QTest::newRow("disarmed, locked while away") << false << QList{inactive, locked + paused} << false << false << 0;
  }
  void lifecycleChanges() {
    QFETCH(bool, armed);
    QFETCH(QList<int>, changes);
    QFETCH(bool, screenLocked);
    QFETCH(bool, whiteScreen);
    QFETCH(int, hiddenEvents);
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    if (armed) world.arm();
    for (int change : changes) {
      world.deviceLock.setLocked(change < 0);
      world.change(Lifecycle(change < 0 ? change + 100 : change));
    }
    QCOMPARE(cubit.state().isScreenLocked, screenLocked);
    QCOMPARE(cubit.state().isWhiteScreen, whiteScreen);
    QCOMPARE(world.events("AppHiddenScreenUnlockEnabled").size(), hiddenEvents);
    QVERIFY(world.camera.pictures().isEmpty());
  }

  void anUnknownLockScreenLeavesTheFlag() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.arm();
    world.deviceLock.setLocked(true);
    world.change(Lifecycle::paused);
    world.deviceLock.setLocked(std::nullopt);
    world.change(Lifecycle::inactive);
    QVERIFY(cubit.state().isScreenLocked);
  }

  // A lock left from before (a snapshot, a failed photo) is cleared by arming, so the next
  // resume takes no photo without a new lock.
  void armingClearsAStaleLock() {
    ScreenUnlockWorld world;
    QCoro::waitFor(world.snapshots.write(ScreenUnlockCubit::kStorageName,
                                         R"({"unreviewedPictures":"[]","isEnabled":false,"isScreenLocked":true})"));
    ScreenUnlockCubit& cubit = world.open();
    QVERIFY(cubit.state().isScreenLocked);
    world.arm();
    QVERIFY(!cubit.state().isScreenLocked);
    world.change(Lifecycle::resumed);
    QVERIFY(world.camera.pictures().isEmpty());
  }

  // A process ended while armed after a lock takes the photo as soon as the holder exists.
  void aRestoredArmedLockTakesThePhotoAtCreation() {
    ScreenUnlockWorld world;
    QCoro::waitFor(world.snapshots.write(ScreenUnlockCubit::kStorageName,
                                         R"({"unreviewedPictures":"[]","isEnabled":true,"isScreenLocked":true})"));
    ScreenUnlockCubit& cubit = world.open();
    QCOMPARE(world.camera.pictures().size(), 1);
    QVERIFY(!cubit.state().isEnabled);
    const QJsonObject stored = jsonOf(world.snapshots.read(ScreenUnlockCubit::kStorageName).value_or(QString()).toUtf8());
    QCOMPARE(ScreenUnlockState::fromJson(stored).unreviewedPictures, QCoro::waitFor(world.repo->getPictures()));
    QVERIFY(!ScreenUnlockState::fromJson(stored).isEnabled);
  }

  // A lock restored from a process that ended waits for the account's start-up check, so a
  // photo is never filed before the account is known: kept signed in, the photo is the
  // owner's once the check has run; signed out by the check, the lock and the arming wait for
  // the next sign-in, and nothing is ever filed under the signed-out folder.
  void aRestoredLockWaitsForTheAccount_data() {
    QTest::addColumn<bool>("signedOutByTheCheck");
    QTest::newRow("the check keeps the sign-in") << false;
    QTest::newRow("the check signs out") << true;
  }
  void aRestoredLockWaitsForTheAccount() {
    QFETCH(bool, signedOutByTheCheck);
    ScreenUnlockWorld world;
    QCoro::waitFor(world.snapshots.write(ScreenUnlockCubit::kStorageName,
                                         R"({"unreviewedPictures":"[]","isEnabled":true,"isScreenLocked":true})"));
    world.accountCheckRunning = true;
    ScreenUnlockCubit& cubit = world.open();
    QVERIFY(world.camera.pictures().isEmpty());
    if (signedOutByTheCheck) world.signOut();
    world.accountChecked.complete();
    world.settle();
    if (signedOutByTheCheck) {
      QVERIFY(world.camera.pictures().isEmpty());
      QVERIFY(cubit.state().isEnabled && cubit.state().isScreenLocked);
      world.change(Lifecycle::resumed);
      QVERIFY(world.camera.pictures().isEmpty());
      QVERIFY(QCoro::waitFor(world.repo->getPictures()).isEmpty());
      world.signIn();
      world.settle();
    }
    QCOMPARE(world.camera.pictures().size(), 1);
    const QStringList photos = QCoro::waitFor(world.repo->getPictures());
    QCOMPARE(photos.size(), 1);
    QVERIFY(photos.first().contains(QStringLiteral("/b3duZXJAZXhhbXBsZS5jb20=/unlocked_images/")));
    QVERIFY(!cubit.state().isScreenLocked);
    QVERIFY(!cubit.state().isEnabled);
  }

  // A capture that fails is reported; the rest of the step still runs and the lock stays.
  void aFailedCaptureStillDisarmsAndLeaves() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.arm();
    world.camera.setCameras({{QStringLiteral("0"), CameraLensDirection::back}, {QStringLiteral("7"), CameraLensDirection::front}});
    world.camera.setFails(true);
    world.lockAndUnlock();
    QCOMPARE(world.reports.reporter->events().size(), std::size_t(1));
    QVERIFY(cubit.state().unreviewedPictures.isEmpty());
    QVERIFY(cubit.state().isScreenLocked);
    QVERIFY(!cubit.state().isEnabled);
    QCOMPARE(world.deviceLock.timesSentToBackground(), 1);
    QCOMPARE(world.events("TakePicture"), QStringList{R"({"allPicturesCount":"0","unreviewedPicturesCount":"0"})"});
  }

  // The App that cannot be sent to the background stays in front: the photo step still ends,
  // reported, with the catcher disarmed, the white cover gone and the absence's event reset,
  // whether it ran at a resume or for a lock restored at creation.
  void aFailedTripToTheBackgroundStillEndsTheStep_data() {
    QTest::addColumn<bool>("restored");
    QTest::newRow("at a resume") << false;
    QTest::newRow("restored at creation") << true;
  }
  void aFailedTripToTheBackgroundStillEndsTheStep() {
    QFETCH(bool, restored);
    ScreenUnlockWorld world;
    world.deviceLock.setSendFails(true);
    if (restored) {
      QCoro::waitFor(world.snapshots.write(ScreenUnlockCubit::kStorageName,
                                           R"({"unreviewedPictures":"[]","isEnabled":true,"isScreenLocked":true})"));
    }
    ScreenUnlockCubit& cubit = world.open();
    if (!restored) {
      world.arm();
      world.lockAndUnlock();
    }
    QCOMPARE(world.camera.pictures().size(), 1);
    QVERIFY(!cubit.state().isEnabled);
    QVERIFY(!cubit.state().isWhiteScreen);
    QVERIFY(!cubit.state().isEventSent);
    QCOMPARE(world.reports.reporter->events().size(), std::size_t(1));
  }

  void refusedCameraAccessKeepsItDisarmed() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.permissions.setStatus(Permission::camera, PermissionStatus::permanentlyDenied);
    QVERIFY(!QCoro::waitFor(cubit.toggle()));
    QVERIFY(!cubit.isEnabled());
    QCOMPARE(world.events("CameraNotGranted"), QStringList{R"({"permission":"PermissionStatus.permanentlyDenied"})"});
  }

  // Without a front camera arming fails with the device's "unavailable" and the setting
  // stays. The switch says so at once, before camera access is asked for or the tutorial
  // (whose settings page could never help) opens; a switching on that finds one clears it.
  void noFrontCameraFailsTheArming() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.camera.setCameras({{QStringLiteral("0"), CameraLensDirection::back}});
    const auto press = [&] {
      auto* pending = cubit.switchPressed();
      QVariant answer = pending->result();
      QObject::connect(pending, &kestrix::shared_ui::PendingAction::finished, [&answer](const QVariant& result) { answer = result; });
      world.settle();
      return answer.toString();
    };
    QCOMPARE(press(), QStringLiteral("noFrontCamera"));
    QVERIFY(cubit.noFrontCamera());
    QVERIFY(world.permissions.journal().isEmpty());

    world.permissions.setStatus(Permission::camera, PermissionStatus::granted);
    try {
      std::rethrow_exception(taskFailure(cubit.toggle()));
    } catch (const UnavailableException&) {
    }
    QVERIFY(!cubit.isEnabled());
    world.camera.setCameras({{QStringLiteral("1"), CameraLensDirection::front}});
    world.permissions.setStatus(Permission::camera, PermissionStatus::denied);
    QCOMPARE(press(), QStringLiteral("tutorial"));
    QVERIFY(!cubit.noFrontCamera());
    world.permissions.setStatus(Permission::camera, PermissionStatus::granted);
    QCOMPARE(press(), QStringLiteral("toggled"));
    QVERIFY(cubit.isEnabled());
  }

  // Awaiting review first, newest first within each group; the lists come in one change.
  void photosAreOrderedForTheScreens() {
    ScreenUnlockWorld world;
    const QDate day(2024, 3, 5);
    const QString reviewedOld = world.photoAt(QDateTime(day, QTime(9, 0)), true);
    const QString newOld = world.photoAt(QDateTime(day, QTime(10, 0)), false);
    const QString reviewedMid = world.photoAt(QDateTime(day, QTime(11, 0)), true);
    const QString newNew = world.photoAt(QDateTime(day, QTime(12, 0)), false);
    const QString reviewedNew = world.photoAt(QDateTime(day, QTime(13, 0)), true);
    ScreenUnlockCubit& cubit = world.open();
    QCOMPARE(cubit.state().allPictures, (QStringList{newNew, newOld, reviewedNew, reviewedMid, reviewedOld}));
    QCOMPARE(cubit.state().unreviewedPictures, (QStringList{newNew, newOld}));
    QCOMPARE(cubit.state().last4pictures, cubit.state().allPictures.mid(0, 4));
    QVERIFY(cubit.state().isMoreThan4Pictures);
    QVERIFY(cubit.isPictureUnreviewed(newOld));
    QVERIFY(!cubit.isPictureUnreviewed(reviewedOld));
    cubit.reviewedPicture(newOld);
    world.settle();
    QCOMPARE(cubit.state().unreviewedPictures, QStringList{newNew});
    QCOMPARE(cubit.pictureRows().at(0).toMap().value("url").toUrl(), QUrl::fromLocalFile(newNew));
    QCOMPARE(cubit.imageDateTime(newNew), QStringLiteral("2024/03/05, 12:00:00"));
  }

  // Nothing QML reads or calls throws: names of a photo's shape without a real date are left
  // out of the lists and reported once each however often the folder is listed, their dates
  // read empty, and reviewing a photo when the score cannot be worked out stays quiet.
  void nothingThrowsIntoQml() {
    ScreenUnlockWorld world;
    const QString photo = world.photoAt(QDateTime(QDate(2024, 3, 5), QTime(12, 0)), false);
    const QString folder = world.repo->getUnlockImagesDirectory();
    const QStringList noRealDate{"2024-02-30 10:00:00", "2024-13-01 10:00:00", "2024-03-05 24:00:00"};
    for (const QString& name : noRealDate) {
      QFile file(folder + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ScreenUnlockCubit& cubit = world.open();
    QCOMPARE(cubit.state().allPictures, QStringList{photo});
    QCOMPARE(cubit.pictureRows().size(), 1);
    world.repo->updateScore();
    const auto texts = kestrix::l10n::lookupAppLocalizations(QLocale(QStringLiteral("en")));
    QVERIFY(!cubit.imageHumanReadDate(photo, texts.get()).isEmpty());
    for (const QString& name : noRealDate) {
      QCOMPARE(cubit.imageDateTime(folder + name), QString());
      QCOMPARE(cubit.imageHumanReadDate(folder + name, texts.get()), QString());
    }
    QCOMPARE(world.reports.reporter->events().size(), std::size_t(noRealDate.size()));

    // The photos folder turns into a file: the score cannot be worked out.
    QVERIFY(QDir().rename(folder, folder.chopped(1) + "-moved"));
    QFile blocker(folder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    cubit.reviewedPicture(photo);
    world.settle();
    QVERIFY(QFile::exists(kestrix::core::UnlockCatcherRepo::getReviewedFilePath(photo)));
  }

  // The photo lists notify on their own, after the new state is set, and not for the
  // white-screen or lock steps around them.
  void onlyPhotoChangesNotifyThePhotoLists() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    world.arm();
    QList<QVariantList> rowsSeen;
    QObject::connect(&cubit, &ScreenUnlockCubit::picturesChanged, &cubit, [&] { rowsSeen << cubit.pictureRows(); });
    world.change(Lifecycle::inactive);
    world.change(Lifecycle::resumed);
    QVERIFY(rowsSeen.isEmpty());
    world.lockAndUnlock();
    // The new photo joins the awaiting ones, then the reload lists it.
    QCOMPARE(rowsSeen.size(), 2);
    QVERIFY(rowsSeen.first().isEmpty());
    QCOMPARE(rowsSeen.last().size(), 1);
    QVERIFY(rowsSeen.last().first().toMap().value("unreviewed").toBool());
  }

  void fourPhotosAreNotMoreThanFour() {
    ScreenUnlockWorld world;
    for (int hour = 1; hour <= 4; ++hour) world.photoAt(QDateTime(QDate(2024, 3, 5), QTime(hour, 0)), true);
    ScreenUnlockCubit& cubit = world.open();
    QCOMPARE(cubit.state().last4pictures.size(), 4);
    QVERIFY(!cubit.state().isMoreThan4Pictures);
  }

  // The snapshot: the path list as one JSON text, and what reading it restores.
  void snapshots_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("unreviewed");
    QTest::newRow("armed without a lock") << QByteArray(R"({"unreviewedPictures":"[]","isEnabled":true,"isScreenLocked":false})")
                                          << true << true << false << QStringList();
    QTest::newRow("paths") << QByteArray("{\"unreviewedPictures\":\"[\\\"/d/a b:c\\\"]\",\"isScreenLocked\":true}")
                           << true << false << true << QStringList{"/d/a b:c"};
    QTest::newRow("null list") << QByteArray(R"({"unreviewedPictures":"null"})") << true << false << false << QStringList();
    QTest::newRow("no list") << QByteArray(R"({"isEnabled":true})") << false << false << false << QStringList();
    QTest::newRow("list as an array") << QByteArray(R"({"unreviewedPictures":[]})") << false << false << false << QStringList();
  }
  void snapshots() {
    QFETCH(QByteArray, snapshot);
    QFETCH(bool, readable);
    QFETCH(bool, enabled);
    QFETCH(bool, locked);
    QFETCH(QStringList, unreviewed);
    if (!readable) {
      QVERIFY_THROWS_EXCEPTION(std::runtime_error, ScreenUnlockState::fromJson(jsonOf(snapshot)));
      return;
    }
    const ScreenUnlockState state = ScreenUnlockState::fromJson(jsonOf(snapshot));
    QCOMPARE(state.isEnabled, enabled);
    QCOMPARE(state.isScreenLocked, locked);
    QCOMPARE(state.unreviewedPictures, unreviewed);
    QVERIFY(state.allPictures.isEmpty());
    QCOMPARE(ScreenUnlockState::fromJson(state.toJson()), state);
    QVERIFY(state.toJson().value("unreviewedPictures").isString());
  }

  // A tutorial video is fetched from the tutorial-video host into the file cache; without
  // the host the stored copy plays.
  void tutorialVideosComeThroughTheFileCache() {
    ScreenUnlockWorld world;
    ScreenUnlockCubit& cubit = world.open();
    const QUrl url = kestrix::core::tutorialVideoUrl(u"mobile/assets/unlock-catcher-step-1.mp4");
    world.videos.serve(url, "clip", QStringLiteral("\"v1\""));
    QObject owner;
    const auto pathOf = [&] {
      return QCoro::waitFor(cubit.tutorialVideo(QStringLiteral("mobile/assets/unlock-catcher-step-1.mp4"), &owner)->path());
    };
    const QString fetched = pathOf();
    QFile file(fetched);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("clip"));
    world.videos.setOffline(true);
    QCOMPARE(pathOf(), fetched);
    QCOMPARE(world.videos.downloads().size(), 2);
    QCOMPARE(world.videos.downloads().at(0).first, url);
  }

  // The tutorial keeps only whether "Got it" was pressed; opened with the camera steps after
  // that, it starts on the camera step, while the explanation alone (an information
  // button's) starts on its first step.
  void theTutorialRemembersOnlyItsCompletion() {
    InMemorySnapshotStore store;
    {
      ScreenUnlockTutorialCubit first(ScreenUnlockTutorialCubit::kStepsWithCamera, &store);
      first.setCameraStepIfNeed();
      QCOMPARE(first.stepIndex(), 0);
      first.nextPage();
      first.setTutorialFinished();
      QCoreApplication::processEvents();
    }
    QCOMPARE(store.read(ScreenUnlockTutorialCubit::kStorageName), QString(R"({"isTutorialFinished":true})"));
    ScreenUnlockTutorialCubit explanation(ScreenUnlockTutorialCubit::kExplanationSteps, &store);
    QVERIFY(explanation.isTutorialFinished());
    explanation.setCameraStepIfNeed();
    QCOMPARE(explanation.stepIndex(), 0);
    for (int step = 0; step < 3; ++step) explanation.nextPage();
    QVERIFY(explanation.isLastStep());
    ScreenUnlockTutorialCubit withCamera(ScreenUnlockTutorialCubit::kStepsWithCamera, &store);
    withCamera.setCameraStepIfNeed();
    QCOMPARE(withCamera.stepIndex(), 5);
    QVERIFY(withCamera.isLastStep());
  }
};

KESTRIX_CORE_TEST(TestScreenUnlockCubit)

}  // namespace tst_screen_unlock_cubit

#include "tst_screen_unlock_cubit.moc"
