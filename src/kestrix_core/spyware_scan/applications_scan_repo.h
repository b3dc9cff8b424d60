#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/common/cancellation_token.h"
#include "kestrix_core/spyware_scan/ios_scan_catalogue.h"
#include "kestrix_core/spyware_scan/ios_scan_helper.h"
#include "kestrix_core/spyware_scan/scanned_application.h"
#include "kestrix_core/spyware_scan/spyware_scan_settings.h"
#include "platform/async/broadcast.h"
#include "platform/async/shared_task.h"

namespace kestrix::platform {
class RecordStore;
class UrlLauncher;
}  // namespace kestrix::platform

namespace kestrix::core {

// The hidden-app scan, the feature `spywareScan`: runs scans through the detector, keeps
// the last results under their bundle ids in "last_scanned_apps_box" and the settings under
// "scan_settings" in "scan_settings_box", keeps the ignore list, and announces every change
// of the stored results on scannedAppsStream(). Lives on the UI thread.
//
// One scan runs at a time: a scan asked for while one runs joins it. When a scan saves,
// it re-reads the settings (only lastScanDate changes), applies the ignore list as it is
// then, and writes the new results before deleting the keys of results no longer found.
class ApplicationsScanRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  static constexpr char kResultsBox[] = "last_scanned_apps_box";
  static constexpr char kSettingsBox[] = "scan_settings_box";
  static constexpr char kSettingsKey[] = "scan_settings";

  // Loads the catalogue at `catalogue` (a failure reaches the caller before any box is
  // opened), opens both boxes (an unreadable one is set aside and opened empty) and makes
  // the repository over a detector that asks `launcher`, which outlives it.
  static QCoro::Task<std::unique_ptr<ApplicationsScanRepo>> create(
      platform::RecordStore& store, platform::Box<BaseDashboardSettings> settingsBox, platform::UrlLauncher& launcher,
      platform::Clock& clock = platform::Clock::system(),
      QString catalogue = QString::fromLatin1(kIosScanCatalogueAsset));

  ApplicationsScanRepo(platform::Box<ScannedApplication> results, platform::Box<SpywareScanSettings> scanSettings,
                       std::unique_ptr<IosScanHelper> helper, platform::Box<BaseDashboardSettings> settingsBox,
                       platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  FeatureType featureType() const override { return FeatureType::spywareScan; }
  // Always the finished score: what the scan found does not lower it.
  double getScore() const override { return getFinishedScore(); }
  // The analytics map of the stored results.
  nlohmann::ordered_json getAdditionalChatData() const override;

  // The full scan: a failure is reported and swallowed; then the base scan records the
  // feature's scan date and announces the score.
  QCoro::Task<> scan() override;
  // The rescan: "SpywareRescanStarted", the scan, "SpywareRescanFinished" with the analytics
  // map; the score is announced in every case. A cancelled token ends it quietly; any other
  // failure is reported as "SpywareRescanError" and reaches the caller. The feature's scan
  // date stays that of the last full scan.
  QCoro::Task<> scanWithEvent(std::shared_ptr<CancellationToken> token = nullptr);

  // The stored results in ascending bundle id; empty (and reported) when unreadable.
  QList<ScannedApplication> getLastScannedApps() const;
  // Appends the bundle id to the ignore list (again if present) and stores the app as ignoreList.
  QCoro::Task<> ignoreApp(ScannedApplication app);
  // Removes every occurrence from the ignore list and probes the app again: stored with its
  // catalogue class when installed, forgotten otherwise.
  QCoro::Task<> unIgnoreApp(ScannedApplication app);
  QCoro::Task<> removeAppFromStorage(ScannedApplication app);
  QCoro::Task<bool> isAppInstalled(ScannedApplication app);

  // Whole days since the feature's last full scan (a scan date in the future counts as
  // now); none before the first one.
  std::optional<qint64> getLastScanDaysAgo() const;
  // "today, HH:mm" within a day of the feature's last full scan, else "N day(s) ago"; empty
  // before the first one. Screens show the catalogue's texts of getLastScanDaysAgo instead.
  QString getLastScanDateString() const;

  // {"totalApps", "suspiciousAppsCount", "dangerousAppsCount", "parentalAppsCount", then
  // "dangerousApps" and "parentalApps" (JSON texts of up to two bundle ids) when not empty}.
  static nlohmann::ordered_json analyticsData(const QList<ScannedApplication>& apps);

  // Every change of the stored results, with the new list; nothing is replayed.
  platform::Broadcast<QList<ScannedApplication>>& scannedAppsStream() { return scannedApps_; }

  const IosScanHelper& helper() const { return *helper_; }

 private:
  QCoro::Task<QList<ScannedApplication>> coreScan(std::shared_ptr<CancellationToken> token);
  QCoro::Task<QList<ScannedApplication>> detectAndSave();
  // The stored settings, or a default one (now, nothing ignored) that is not stored.
  SpywareScanSettings settings() const;
  // Pushes the stored results and announces the score.
  void announceStoredResults();

  platform::Box<ScannedApplication> results_;
  platform::Box<SpywareScanSettings> scanSettings_;
  std::unique_ptr<IosScanHelper> helper_;
  platform::Broadcast<QList<ScannedApplication>> scannedApps_;
  platform::SharedTaskSlot<QList<ScannedApplication>> running_;
};

}  // namespace kestrix::core
