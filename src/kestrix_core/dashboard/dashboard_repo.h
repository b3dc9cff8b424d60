#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/dashboard/dashboard_settings.h"
#include "kestrix_core/dashboard/score_band.h"
#include "kestrix_core/remote_config/scan_results_source.h"
#include "platform/async/shared_task.h"

namespace kestrix::platform {
class RecordStore;
}

namespace kestrix::core {

// The repository behind the dashboard, itself the feature `dashboard`. Its total score is
// the minimum over the feature repositories it was given; every score event of any of them
// makes it announce the total again (also when the total did not change). It runs the scan
// of all features, answers how long ago a feature was scanned, and keeps the one-time popup
// and review-prompt bookkeeping in its record under "dashboard_settings_key" in
// "dashboard_box_key". Lives on the UI thread.
class DashboardRepo final : public BaseDashboardRepo, public ScanResultsSource {
  Q_OBJECT

 public:
  static constexpr char kBoxName[] = "dashboard_box_key";
  static constexpr char kSettingsKey[] = "dashboard_settings_key";
  // Tiles hint at a new scan once this long has passed since the feature's last scan.
  static constexpr std::chrono::hours kScanRecommendedAfter{72};
  // A feature page shows the scan animation first once this long has passed.
  static constexpr std::chrono::hours kShowScanNeededAfter{1};

  // Whether the user is signed in now.
  using SignedIn = std::function<bool()>;

  // Opens "dashboard_box_key" (an unreadable box is set aside and opened empty), then makes
  // the repository. `features` are in the dashboard's order, never empty, and outlive it.
  static QCoro::Task<std::unique_ptr<DashboardRepo>> create(platform::RecordStore& store,
                                                            std::vector<BaseDashboardRepo*> features,
                                                            platform::Box<BaseDashboardSettings> settingsBox,
                                                            SignedIn signedIn,
                                                            platform::Clock& clock = platform::Clock::system());

  DashboardRepo(std::vector<BaseDashboardRepo*> features, platform::Box<BaseDashboardSettings> settingsBox,
                platform::Box<DashboardSettings> dashboardBox, SignedIn signedIn,
                platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  FeatureType featureType() const override { return FeatureType::dashboard; }
  // The feature repositories, in the dashboard's order.
  const std::vector<BaseDashboardRepo*>& features() const { return features_; }
  // The total: the smallest score of the features.
  double getScore() const override;
  // The dashboard has no facts of its own (its chat info is the features').
  nlohmann::ordered_json getAdditionalChatData() const override { return nlohmann::ordered_json::object(); }
  // The band of the total.
  ScoreBand scoreStatus() const;

  // Starts every feature's scan, in list order, before awaiting any; once all have ended,
  // records the dashboard's own scan (the base scan under "__") when the user was signed in
  // as it started and still is, whatever the checks answered: a feature whose check could
  // not be done (CheckNotDoneException, reported by the check) has answered "couldn't be
  // checked". Signed out (the onboarding's scan before an account exists) nothing is recorded.
  // Any other failure, the first to happen, reaches the caller after all have ended. One scan
  // of all features runs at a time: a call while one runs joins it and gets its outcome.
  QCoro::Task<> scan() override;
  // Whether a scan of all features is running: the total is not its outcome yet.
  bool isScanRunning() const { return scanRunning_; }
  // Whether a scan of all features has been recorded.
  bool hasScanResults() const override;

  // Whether the first listed feature of `type` was never scanned or was scanned at least
  // kScanRecommendedAfter (resp. kShowScanNeededAfter) ago; false for a type not listed.
  bool checkIfScanRecommended(FeatureType type) const;
  bool checkIfShowScanNeeded(FeatureType type) const;

  bool isInfoPopupShown(FeatureType type) const;
  // Appends `type` to the shown tutorials (a second call stores it twice) and awaits the write.
  QCoro::Task<> setInfoPopupShown(FeatureType type);
  // Whether the anti-theft alarm's announcement was shown.
  bool isNewFeaturePopupShown() const;
  QCoro::Task<> setNewFeaturePopupShown();
  // True until a review date is stored, then false for good.
  bool needReview() const;
  QCoro::Task<> setLastReviewDate();

  // {"score": total, then the features' chat info merged in ascending score order, equal
  // scores in list order}.
  nlohmann::ordered_json getGeneralChatInfo() const override;

  // The total time of one feature-scan animation in milliseconds, drawn anew on every
  // call: 3000 x (1 + 0.2 r) with r uniform in [0, 1), so 3000 up to (not including) 3600.
  double calculateAnimationTime() const;

 signals:
  void scanRunningChanged();

 private:
  QCoro::Task<> scanAllFeatures();
  void setScanRunning(bool running);
  // Whether the first feature of `type` was never scanned or `span` has passed since.
  bool scanOlderThan(FeatureType type, std::chrono::milliseconds span) const;
  // The stored record, or a new default one (not stored).
  DashboardSettings settings() const;
  QCoro::Task<> store(DashboardSettings settings);

  std::vector<BaseDashboardRepo*> features_;
  platform::Box<DashboardSettings> dashboardBox_;
  SignedIn signedIn_;
  platform::SharedTaskSlot<void> scan_;
  bool scanRunning_ = false;
};

}  // namespace kestrix::core
