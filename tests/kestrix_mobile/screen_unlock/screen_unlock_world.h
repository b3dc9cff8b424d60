#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_cubit.h"
#include "platform/async/fake_clock.h"
#include "platform/camera/recording_camera.h"
#include "platform/device_lock/recording_device_lock.h"
#include "platform/file_cache/recording_file_cache.h"
#include "platform/permissions/recording_permission_service.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/record_store.h"
#include "platform/support/recorded_reports.h"

// The unlock catcher over recording devices: photos in a temporary documents directory, a
// fake clock (the camera's settling time passes only when the test moves it), and every
// analytics event and crash report recorded. The owner is signed in, and the account's
// start-up check has run by the time the state holder is made unless the test holds it.
struct ScreenUnlockWorld {
  using Lifecycle = kestrix::platform::AppLifecycleState;

  kestrix::testing::RecordedReports reports;
  kestrix::platform::FakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
  QTemporaryDir dir;
  kestrix::platform::RecordStore store{clock};
  FakeAccountRepository accounts;
  kestrix::platform::RecordingPermissionService permissions;
  kestrix::platform::RecordingCamera camera;
  kestrix::platform::RecordingDeviceLock deviceLock;
  kestrix::platform::Broadcast<Lifecycle> lifecycle;
  kestrix::platform::InMemorySnapshotStore snapshots;
  kestrix::platform::RecordingFileCache videos;
  kestrix::platform::CompletionSignal accountChecked;
  // Set before open(): the account's start-up check is still running when the holder is made.
  bool accountCheckRunning = false;
  std::unique_ptr<kestrix::core::UnlockCatcherRepo> repo;
  std::unique_ptr<kestrix::mobile::ScreenUnlockCubit> cubit;

  ScreenUnlockWorld() {
    store.init(dir.filePath(QStringLiteral("support")));
    registerDashboardAdapters(store);
    signIn();
    repo = std::make_unique<kestrix::core::UnlockCatcherRepo>(
        openBoxNow<kestrix::core::BaseDashboardSettings>(store, QStringLiteral("repos_settings_key")),
        dir.filePath(QStringLiteral("documents")), accounts, permissions, clock);
  }
  ~ScreenUnlockWorld() {
    settle();
    cubit.reset();
  }

  // The state holder, made now (reading what `snapshots` holds).
  kestrix::mobile::ScreenUnlockCubit& open() {
    if (!accountCheckRunning) accountChecked.complete();
    cubit = std::make_unique<kestrix::mobile::ScreenUnlockCubit>(
        kestrix::mobile::ScreenUnlockCubit::Services{*repo, accounts, camera, permissions, deviceLock, lifecycle, clock,
                                                     videos, accountChecked},
        &snapshots);
    settle();
    return *cubit;
  }

  void signIn() {
    kestrix::core::AccountInfo owner;
    owner.emails = {QStringLiteral("owner@example.com")};
    accounts.accountInfo = owner;
    accounts.report(kestrix::core::AuthStatus::authenticated);
  }
  void signOut() {
    accounts.accountInfo.reset();
    accounts.report(kestrix::core::AuthStatus::unauthenticated);
  }

  // Runs what is due, letting the camera settle as often as asked.
  void settle() {
    for (int round = 0; round < 4; ++round) {
      QCoreApplication::processEvents();
      clock.advance(kestrix::mobile::CameraHelper::kSettleTime);
    }
    QCoreApplication::processEvents();
  }

  void change(Lifecycle state) {
    lifecycle.add(state);
    settle();
  }

  // Arms with camera access granted.
  void arm() {
    permissions.setStatus(kestrix::platform::Permission::camera, kestrix::platform::PermissionStatus::granted);
    bool armed = false;
    [](kestrix::mobile::ScreenUnlockCubit& c, bool& out) -> QCoro::Task<> { out = co_await c.toggle(); }(*cubit, armed);
    settle();
    if (!armed || !cubit->isEnabled()) throw std::runtime_error("The catcher did not arm");
  }

  // The phone locked while the App is away, then unlocked: inactive and paused with the lock
  // screen showing, then resumed with it gone.
  void lockAndUnlock() {
    deviceLock.setLocked(true);
    change(Lifecycle::inactive);
    change(Lifecycle::paused);
    deviceLock.setLocked(false);
    change(Lifecycle::resumed);
  }

  // A photo saved at `time`, marked reviewed when asked.
  QString photoAt(const QDateTime& time, bool reviewed) {
    clock.setNow(time);
    const QString path = QCoro::waitFor(repo->savePicture("bytes"));
    if (reviewed) repo->markPictureAsReviewed(path);
    return path;
  }

  QStringList events(const QString& name) const {
    QStringList found;
    for (const auto& event : reports.analytics->tracked()) {
      if (event.name == name) found << QString::fromStdString(event.properties.dump());
    }
    return found;
  }
};
