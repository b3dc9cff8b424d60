/*
 * Combines the feature repositories into the dashboard. The total score is the minimum of their
 * scores and is recomputed on each score event from any of them. scan() runs through one shared
 * slot into scanAllFeatures. That method starts all feature scans at once, keeps the first
 * failure, and records the dashboard's own scan only when the user is signed in at both the start
 * and the end. It clears the running flag before rethrowing. The popup and review bookkeeping
 * reads the stored record or a default one and writes whole records back through store().
 */
#include "kestrix_core/dashboard/dashboard_repo.h"

#include <QRandomGenerator>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"

namespace kestrix::core {
namespace {

// Runs one feature's scan; a failure is kept in `firstFailure` unless one came earlier. A
// check that could not be done is the feature's answer, no failure of the scan.
QCoro::Task<> scanKeepingFirstFailure(BaseDashboardRepo& feature, std::exception_ptr& firstFailure) {
  try {
    co_await feature.scan();
  } catch (const CheckNotDoneException&) {
  } catch (...) {
    if (!firstFailure) firstFailure = std::current_exception();
  }
}

}  // namespace

QCoro::Task<std::unique_ptr<DashboardRepo>> DashboardRepo::create(platform::RecordStore& store,
                                                                  std::vector<BaseDashboardRepo*> features,
                                                                  platform::Box<BaseDashboardSettings> settingsBox,
                                                                  SignedIn signedIn, platform::Clock& clock) {
  auto dashboardBox = co_await openBoxAndRecreateIfNeed<DashboardSettings>(store, QString::fromLatin1(kBoxName));
  co_return std::make_unique<DashboardRepo>(std::move(features), std::move(settingsBox), std::move(dashboardBox),
                                            std::move(signedIn), clock);
}

DashboardRepo::DashboardRepo(std::vector<BaseDashboardRepo*> features, platform::Box<BaseDashboardSettings> settingsBox,
                             platform::Box<DashboardSettings> dashboardBox, SignedIn signedIn, platform::Clock& clock,
                             QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      features_(std::move(features)),
      dashboardBox_(std::move(dashboardBox)),
      signedIn_(std::move(signedIn)) {
  for (BaseDashboardRepo* feature : features_) {
    // The score passed to the callback is ignored: updateScore recomputes the total from all
    // features.
    feature->listenScore(this, [this](double) { updateScore(); });
  }
  // Runs once at construction, so the total does not wait for a feature's first score event.
  updateScore();
}

double DashboardRepo::getScore() const {
  // front() needs a non-empty list, as create requires. Example: scores 90, 55 and 70 give a total
  // of 55.
  double total = features_.front()->getScore();
  for (auto feature = std::next(features_.begin()); feature != features_.end(); ++feature) {
    total = std::min(total, (*feature)->getScore());
  }
  return total;
}

ScoreBand DashboardRepo::scoreStatus() const { return scoreBandOf(getScore()); }

QCoro::Task<> DashboardRepo::scan() {
  co_await scan_.run([this] { return scanAllFeatures(); });
}

QCoro::Task<> DashboardRepo::scanAllFeatures() {
  setScanRunning(true);
  // The onboarding scans signed out, before an account exists: the new account's first scan
  // is the walkthrough's.
  const bool signedInAtStart = signedIn_();
  // Every running scan shares firstFailure by reference; all of them are awaited before this frame
  // ends, so the reference stays valid.
  std::exception_ptr firstFailure;
  std::vector<QCoro::Task<>> scans;
  scans.reserve(features_.size());
  // Creating each task starts it, so all scans run together; the next loop only collects them in
  // list order.
  for (BaseDashboardRepo* feature : features_) scans.push_back(scanKeepingFirstFailure(*feature, firstFailure));
  for (QCoro::Task<>& scan : scans) co_await std::move(scan);
  // Checked again at the end: a sign-out or a sign-in during the scan means nothing is recorded.
  if (signedInAtStart && signedIn_()) {
    try {
      co_await BaseDashboardRepo::scan();
    } catch (...) {
      // The base scan's failure joins the feature failures and is kept only if none came earlier.
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  // Cleared before the rethrow, so a failed scan never leaves the running flag set.
  setScanRunning(false);
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void DashboardRepo::setScanRunning(bool running) {
  scanRunning_ = running;
  emit scanRunningChanged();
}

bool DashboardRepo::hasScanResults() const { return getLastScanDate().has_value(); }

bool DashboardRepo::checkIfScanRecommended(FeatureType type) const { return scanOlderThan(type, kScanRecommendedAfter); }

bool DashboardRepo::checkIfShowScanNeeded(FeatureType type) const { return scanOlderThan(type, kShowScanNeededAfter); }

bool DashboardRepo::scanOlderThan(FeatureType type, std::chrono::milliseconds span) const {
  const auto feature = std::find_if(features_.begin(), features_.end(),
                                    [type](const BaseDashboardRepo* repo) { return repo->featureType() == type; });
  // A type that is not in the list answers false, so no hint is shown for it.
  if (feature == features_.end()) return false;
  const std::optional<QDateTime> lastScan = (*feature)->getLastScanDate();
  // A feature that was never scanned always counts as due.
  if (!lastScan) return true;
  // Example: with 72 hours (259200000 ms), a scan 80 hours ago gives true and one 71 hours ago
  // gives false; a last scan dated in the future gives a negative span and false.
  return lastScan->msecsTo(clock().now()) >= span.count();
}

bool DashboardRepo::isInfoPopupShown(FeatureType type) const { return settings().shownInfoPopups.contains(type); }

QCoro::Task<> DashboardRepo::setInfoPopupShown(FeatureType type) {
  // Copies the whole record, changes it and writes it back; when nothing is stored yet, the
  // default record is what gets written along with the change.
  DashboardSettings next = settings();
  next.shownInfoPopups.append(type);
  co_await store(std::move(next));
}

bool DashboardRepo::isNewFeaturePopupShown() const {
  return settings().shownNewFeaturePopups.contains(FeatureType::theftAlarm);
}

QCoro::Task<> DashboardRepo::setNewFeaturePopupShown() {
  DashboardSettings next = settings();
  next.shownNewFeaturePopups.append(FeatureType::theftAlarm);
  co_await store(std::move(next));
}

bool DashboardRepo::needReview() const { return !settings().lastReviewDate.has_value(); }

// The clock's current time goes to copyWith, and the written record is what needReview reads
// afterwards.
QCoro::Task<> DashboardRepo::setLastReviewDate() { co_await store(settings().copyWith(clock().now())); }

nlohmann::ordered_json DashboardRepo::getGeneralChatInfo() const {
  std::vector<std::pair<double, const BaseDashboardRepo*>> byScore;
  byScore.reserve(features_.size());
  for (const BaseDashboardRepo* feature : features_) byScore.emplace_back(feature->getScore(), feature);
  // The stable sort keeps list order among equal scores. Example: scores 80, 40 and 80 order the
  // features second, first, third.
  std::stable_sort(byScore.begin(), byScore.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  info["score"] = getScore();
  for (const auto& scored : byScore) {
    const nlohmann::ordered_json featureInfo = scored.second->getGeneralChatInfo();
    // A title repeated by a later feature replaces the earlier facts but keeps its first position,
    // so the higher-scoring feature's facts win.
    for (const auto& [title, facts] : featureInfo.items()) info[title] = facts;
  }
  return info;
}

double DashboardRepo::calculateAnimationTime() const {
  const double r = QRandomGenerator::global()->generateDouble();
  // Example: r = 0.5 gives (1 + 0.5 × 0.2) × 3 × 1000 = 3300 ms.
  return (1.0 + r * (1.2 - 1.0)) * 3 * 1000;
}

DashboardSettings DashboardRepo::settings() const {
  // The default is built from the clock's current time on every read and is never written back
  // here, so each call before the first store can differ.
  return dashboardBox_.get(QString::fromLatin1(kSettingsKey)).value_or(DashboardSettings::defaults(clock().now()));
}

QCoro::Task<> DashboardRepo::store(DashboardSettings settings) {
  // Awaits the box write; a failure of the write reaches the caller.
  co_await dashboardBox_.put(QString::fromLatin1(kSettingsKey), std::move(settings));
}

}  // namespace kestrix::core
