#pragma once

#include <QSignalSpy>

#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/sarv/sarv_repo.h"
#include "kestrix_core/sarv/sarv_world.h"

// A breach-monitor repository made the way bootstrap makes it, over SarvWorld. Requests go
// to the local service; time moves only when the test advances the fake clock.
struct SarvRepoWorld : SarvWorld {
  kestrix::platform::Box<kestrix::core::BaseDashboardSettings> settingsBox =
      kestrix::platform::test::awaitTask(store.openBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")));
  // The repository's own box (opening an open box answers the same box).
  kestrix::platform::Box<kestrix::core::EmailSarvDataModel> sarvBox =
      kestrix::platform::test::awaitTask(store.openBox<kestrix::core::EmailSarvDataModel>(QStringLiteral("sarv_box_key")));
  std::unique_ptr<kestrix::core::SarvRepo> repo;

  // Makes the repository with the account in `status` and waits until it has handled that
  // first status (a signed-in start reloads, a signed-out one empties the box).
  void start(kestrix::core::AuthStatus status) {
    account.report(status);
    repo = kestrix::platform::test::awaitTask(
        kestrix::core::SarvRepo::create(account, store, settingsBox, http, clock));
    if (status == kestrix::core::AuthStatus::authenticated) {
      waitForReloads(1);
    } else {
      QSignalSpy scores(repo.get(), &kestrix::core::BaseDashboardRepo::scoreUpdated);
      QVERIFY(scores.wait(5000));
    }
  }

  // Waits until `count` reloads have ended ("SarvInitFinished" or "SarvInitFailed").
  void waitForReloads(int count) {
    QTRY_VERIFY_WITH_TIMEOUT(trackedNames().count(QStringLiteral("SarvInitFinished")) +
                                     reports().count(QStringLiteral("SarvInitFailed")) >= count,
                             10000);
  }

  // Runs `task` to its end, moving the fake clock on by 5 s whenever the task waits on it
  // (a timer is pending); answers how much time it moved.
  template <typename T>
  std::chrono::milliseconds runAdvancing(QCoro::Task<T> task) {
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
      co_await std::move(task);
      done = true;
    };
    auto runner = run();
    std::chrono::milliseconds advanced{0};
    while (!done) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!done && clock.pendingTimers() > 0) {
        clock.advance(std::chrono::seconds(5));
        advanced += std::chrono::seconds(5);
      }
    }
    return advanced;
  }

  // The scan items the service holds for the owner.
  QStringList serviceAddresses() const {
    QStringList addresses;
    for (const QJsonObject& item : service.scanItems(kOwner)) addresses.append(item.value(u"value").toString());
    return addresses;
  }
  QStringList storedIds() const {
    QStringList ids;
    for (const auto& key : sarvBox.keys()) ids.append(key.toString());
    return ids;
  }
  QStringList listedAddresses() const {
    QStringList addresses;
    for (const auto& model : repo->getEmailModels()) addresses.append(model->email());
    return addresses;
  }

};
