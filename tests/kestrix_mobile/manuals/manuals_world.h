#pragma once

#include <QTemporaryDir>
#include <memory>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/manuals/anti_spy_setup_repo.h"
#include "kestrix_mobile/manuals/guide_samples.h"
#include "kestrix_mobile/manuals/manuals_settings_adapter.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"

// The guides' world in a test: a record store in a temporary directory with the adapters
// the repository needs, an account signed in as "ann@example.com", a recording crash
// reporter and guide assets the test fills.
struct ManualsWorld {
  FakeAccountRepository account;
  QTemporaryDir directory;
  std::unique_ptr<kestrix::platform::RecordStore> store;
  guide_samples::Assets assets;
  std::shared_ptr<kestrix::platform::RecordingCrashReporter> crashes =
      std::make_shared<kestrix::platform::RecordingCrashReporter>();

  ManualsWorld() {
    signIn(QStringLiteral("ann@example.com"));
    kestrix::platform::test::awaitTask(crashes->start({QStringLiteral("dsn")}));
    kestrix::platform::installCrashReporter(crashes);
    openStore();
  }
  ~ManualsWorld() { kestrix::platform::installCrashReporter(nullptr); }

  void signIn(const QString& email) {
    account.accountInfo = kestrix::core::AccountInfo{};
    account.accountInfo->emails = {email};
  }
  void signOut() { account.accountInfo.reset(); }

  // A new store over the same directory, as after a restart.
  void openStore() {
    store.reset();
    store = std::make_unique<kestrix::platform::RecordStore>();
    store->init(directory.path());
    store->registerAdapter(std::make_shared<kestrix::core::BaseDashboardSettingsAdapter>());
    store->registerAdapter(std::make_shared<kestrix::mobile::ManualsSettingsAdapter>());
  }

  std::unique_ptr<kestrix::mobile::AntiSpySetupRepo> createRepo(std::optional<QString> language = QStringLiteral("en")) {
    auto settings = kestrix::platform::test::awaitTask(
        store->openBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")));
    return kestrix::platform::test::awaitTask(
        kestrix::mobile::AntiSpySetupRepo::create(account, *store, settings, language, assets.reader()));
  }
};
