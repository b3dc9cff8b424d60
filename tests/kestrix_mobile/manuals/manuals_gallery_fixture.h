/*
 * Builds in memory the whole chain behind the anti-spy setup feature for the screenshot gallery: a
 * record store, a progress box seeded with the given finished ids under the signed-in account's
 * key, iPhone areas loaded for `language`, then the repository, the cubit and the feature stacked
 * on one another. QCoro::waitFor blocks on the seed write and the area load, so the repository
 * starts with both in place. Members the feature reaches are declared before it, so `feature`,
 * `cubit_` and `repo_` are destroyed first.
 */
#pragma once

#include <QCoreApplication>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/manuals/anti_spy_setup_feature.h"
#include "kestrix_mobile/manuals/manuals_settings_adapter.h"
#include "platform/file_cache/recording_file_cache.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/record_store.h"

// The setup guides for the screenshot gallery: the shipped guides of `language`, in boxes in
// memory, with the recommendations `finishedIds` marked done by the signed-in account, and a
// user in the United States (the support buttons show).
class ManualsGalleryFixture {
 public:
  ManualsGalleryFixture(kestrix::platform::Clock& clock, kestrix::core::DashboardRepo& dashboard, const QString& language,
                        QList<qint64> finishedIds)
      : store_(clock), settings_(&snapshots_, [] { return QLocale(QLocale::English); }) {
    using namespace kestrix::mobile;
    // The adapter is registered before the ManualsSettings box is opened and written.
    store_.registerAdapter(std::make_shared<ManualsSettingsAdapter>());
    account_.accountInfo = kestrix::core::AccountInfo{};
    account_.accountInfo->emails = {QStringLiteral("ann@example.com")};
    // This one box handle gets the seed and is then handed to the repository, so the repository
    // sees the seeded marks.
    auto progress = store_.openMemoryBox<ManualsSettings>(AntiSpySetupRepo::kBoxName);
    // The key is the repository's prefix followed by the email set just above, so the marks belong
    // to the signed-in account.
    QCoro::waitFor(progress.put(AntiSpySetupRepo::kKeyPrefix + QStringLiteral("ann@example.com"),
                                ManualsSettings{std::move(finishedIds), {}}));
    RecommendationsProvider provider({QStringLiteral("ios"), QStringLiteral("iphone")});
    // Areas are loaded here because the provider is moved into the repository on the next
    // statement.
    QList<Area> areas = QCoro::waitFor(provider.getAreas(language));
    repo_ = std::make_unique<AntiSpySetupRepo>(
        account_, store_.openMemoryBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")),
        progress, std::move(provider), std::move(areas));
    cubit_ = std::make_unique<AreasCubit>(*repo_, settings_);
    // The callback handed to the feature always completes with true; `videos_` records file-cache
    // use instead of fetching.
    feature = std::make_unique<AntiSpySetupFeature>(
        *cubit_, dashboard, []() -> QCoro::Task<bool> { co_return true; },
        QUrl(QStringLiteral("http://127.0.0.1:9/mobile/assets/anti-spy-setup-step-3.mp4")), videos_, clock);
  }

 private:
  kestrix::platform::RecordStore store_;
  kestrix::platform::InMemorySnapshotStore snapshots_;
  kestrix::mobile::SettingsCubit settings_;
  FakeAccountRepository account_;
  kestrix::platform::RecordingFileCache videos_;
  std::unique_ptr<kestrix::mobile::AntiSpySetupRepo> repo_;
  std::unique_ptr<kestrix::mobile::AreasCubit> cubit_;

 public:
  // Public so the gallery drives it; declared last, so it is destroyed before the cubit and
  // repository it refers to.
  std::unique_ptr<kestrix::mobile::AntiSpySetupFeature> feature;
};
