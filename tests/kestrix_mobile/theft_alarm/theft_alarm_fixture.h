#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <optional>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_cubit.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/gyroscope/recording_gyroscope.h"
#include "platform/state/box_snapshot_store.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"
#include "platform/support/file_size_limit.h"

// The alarm's state holder over a recording gyroscope, the app channel of a messenger pair
// (the test plays the host), a lifecycle stream the test drives, a signed-in account and the
// App's snapshot store in a folder of its own.
struct TheftAlarmFixture {
  static constexpr auto kAppChannel = "app.kestrix/channel";

  explicit TheftAlarmFixture(bool gyroscopePresent = true) : store(clock), gyroscope(gyroscopePresent) {
    store.init(folder.path());
    openSnapshots();
    repo.emplace(store.openMemoryBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")), clock);
    accounts.report(kestrix::core::AuthStatus::authenticated);
    makeCubit();
  }

  // The App ends (the snapshots held back are written once more) and starts again from what
  // its snapshot box holds.
  void restart() {
    cubit.reset();
    kestrix::platform::test::awaitTask(snapshots->writeKept());
    snapshots.reset();
    store.closeBox(QString::fromLatin1(kestrix::platform::BoxSnapshotStore::kBoxName));
    openSnapshots();
    makeCubit();
  }

  // The disk is full for the snapshot box.
  kestrix::testing::FileSizeLimit diskFull() const {
    return kestrix::testing::FileSizeLimit::atSizeOf(store.directory() + QStringLiteral("/hydrated_box.box"));
  }

  void makeCubit() {
    cubit.reset();
    cubit.emplace(*repo, root,
                  kestrix::mobile::TheftAlarmCubit::Services{
                      kestrix::platform::MethodChannel(pair.appSide(), QString::fromLatin1(kAppChannel)), lifecycle,
                      gyroscope, accounts},
                  &*snapshots);
  }

  void openSnapshots() {
    snapshots.emplace(kestrix::platform::test::awaitTask(
        store.openBox<QString>(QString::fromLatin1(kestrix::platform::BoxSnapshotStore::kBoxName))));
  }

  // Lets queued deliveries (lifecycle values, channel calls, refusals) arrive.
  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  void lifecycleTo(kestrix::platform::AppLifecycleState state) {
    lifecycle.add(state);
    settle();
  }

  // The account's status changes (a log-out, a deletion, a new sign-in).
  void accountTo(kestrix::core::AuthStatus status) {
    accounts.report(status);
    settle();
  }

  // The host tells the App that the device was locked.
  void deviceLocked() {
    kestrix::platform::test::awaitTask(
        kestrix::platform::MethodChannel(pair.hostSide(), QString::fromLatin1(kAppChannel))
            .invokeMethod(QStringLiteral("deviceLocked")));
  }

  QTemporaryDir folder;
  kestrix::platform::FakeClock clock;
  kestrix::platform::RecordStore store;
  kestrix::platform::LocalMessengerPair pair;
  kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState> lifecycle;
  kestrix::platform::RecordingGyroscope gyroscope;
  FakeAccountRepository accounts;
  kestrix::mobile::DashboardRootCubit root;
  std::optional<kestrix::platform::BoxSnapshotStore> snapshots;
  std::optional<kestrix::core::TheftAlarmRepo> repo;
  std::optional<kestrix::mobile::TheftAlarmCubit> cubit;
};
