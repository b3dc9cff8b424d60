/*
 * Runs the hidden-app scan through IosScanHelper and stores the results under their bundle ids in
 * one record box, and the ignore list and scan date in another. create loads the catalogue and
 * opens both boxes before building the helper and the repository. Both scan and scanWithEvent go
 * through coreScan into running_, so overlapping requests share one detectAndSave run. Each change
 * to stored results (scan, ignore, un-ignore, removal) is pushed to scannedApps_ together with a
 * score update.
 */
#include "kestrix_core/spyware_scan/applications_scan_repo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

#include "kestrix_core/common/cancelled_exception.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

namespace {

Q_LOGGING_CATEGORY(lcScanRepo, "AndroidScanRepo")

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Outside the coroutines: GCC cannot keep a char array operand in a coroutine frame.
QString latin1(const char* text) { return QString::fromLatin1(text); }
// Every read and write of the settings box uses this single key.
QString settingsKey() { return latin1(ApplicationsScanRepo::kSettingsKey); }

// The JSON text of the bundle ids of the first two results of `type`.
QJsonArray firstTwo(const QList<ScannedApplication>& apps, ScanItemType type) {
  QJsonArray ids;
  for (const ScannedApplication& app : apps) {
    if (app.type != type) continue;
    ids.append(app.bundleId);
    if (ids.size() == 2) break;
  }
  return ids;
}

std::string compactText(const QJsonArray& list) {
  // Compact form, e.g. ["a","b"] with no spaces, so it fits in a single analytics value.
  return QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

QCoro::Task<std::unique_ptr<ApplicationsScanRepo>> ApplicationsScanRepo::create(
    platform::RecordStore& store, platform::Box<BaseDashboardSettings> settingsBox, platform::UrlLauncher& launcher,
    platform::Clock& clock, QString catalogue) {
  // The catalogue is loaded before either box is opened, so a catalogue failure leaves the store
  // untouched.
  QList<IosScanItemsDataModel> entries = co_await loadIosScanCatalogue(std::move(catalogue));
  auto results = co_await openBoxAndRecreateIfNeed<ScannedApplication>(store, latin1(kResultsBox));
  auto scanSettings = co_await openBoxAndRecreateIfNeed<SpywareScanSettings>(store, latin1(kSettingsBox));
  // The helper takes ownership of the catalogue entries; the launcher is held by reference.
  auto helper = std::make_unique<IosScanHelper>(std::move(entries), launcher);
  co_return std::make_unique<ApplicationsScanRepo>(std::move(results), std::move(scanSettings), std::move(helper),
                                                   std::move(settingsBox), clock);
}

ApplicationsScanRepo::ApplicationsScanRepo(platform::Box<ScannedApplication> results,
                                           platform::Box<SpywareScanSettings> scanSettings,
                                           std::unique_ptr<IosScanHelper> helper,
                                           platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock,
                                           QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      results_(std::move(results)),
      scanSettings_(std::move(scanSettings)),
      helper_(std::move(helper)) {}

nlohmann::ordered_json ApplicationsScanRepo::getAdditionalChatData() const {
  return analyticsData(getLastScannedApps());
}

// A fresh token is never cancelled, so this path only stops on a real failure, which is captured
// rather than rethrown.
QCoro::Task<> ApplicationsScanRepo::scan() {
  try {
    co_await coreScan(std::make_shared<CancellationToken>());
  } catch (...) {
    captureException(std::current_exception());
  }
  // Runs after success or failure alike, so the feature's scan date and score are recorded either
  // way.
  co_await BaseDashboardRepo::scan();
}

QCoro::Task<> ApplicationsScanRepo::scanWithEvent(std::shared_ptr<CancellationToken> token) {
  // A null token is replaced, so the rest of the method can dereference it without checking.
  if (!token) token = std::make_shared<CancellationToken>();
  // The failure is held rather than thrown at once, so updateScore runs before it is rethrown.
  std::exception_ptr failure;
  try {
    token->throwIfCancelled();
    platform::trackEvent(QStringLiteral("SpywareRescanStarted"), nlohmann::ordered_json::object());
    const QList<ScannedApplication> found = co_await coreScan(token);
    platform::trackEvent(QStringLiteral("SpywareRescanFinished"), analyticsData(found));
  } catch (const CancelledException&) {
  } catch (...) {
    failure = std::current_exception();
  }
  updateScore();
  if (failure) {
    captureExceptionWithEvent(failure, QStringLiteral("SpywareRescanError"));
    // Rethrowing the held exception means the caller sees the original error type, not a wrapped
    // one.
    std::rethrow_exception(failure);
  }
}

QCoro::Task<QList<ScannedApplication>> ApplicationsScanRepo::coreScan(std::shared_ptr<CancellationToken> token) {
  qCDebug(lcScanRepo) << "Scan started";
  // Cancellation is checked only before joining; the token is not passed into detectAndSave, so a
  // later cancel does not stop a scan in progress.
  token->throwIfCancelled();
  // running_ holds the task in flight; a request made while a scan runs awaits that same result
  // instead of starting another detection.
  co_return co_await running_.run([this] { return detectAndSave(); });
}

QCoro::Task<QList<ScannedApplication>> ApplicationsScanRepo::detectAndSave() {
  // Taken before detection, so the stored scan date is the scan's start time.
  const QDateTime started = clock().now();
  const QStringList ignoredAtStart = settings().ignoredApps;
  // The helper is given the ignore list as it stood at the start of the scan.
  QList<ScannedApplication> found = co_await helper_->scan(QSet<QString>(ignoredAtStart.begin(), ignoredAtStart.end()));
  qCDebug(lcScanRepo) << "Saving result...";
  // What the user ignored or un-ignored while the detector ran counts.
  const SpywareScanSettings current = settings();
  QList<std::pair<platform::BoxKey, ScannedApplication>> entries;
  QSet<QString> foundIds;
  // Example: an app ignored during the scan becomes ignoreList; one un-ignored during the scan
  // gets its catalogue type, or ok when the catalogue has none.
  for (ScannedApplication& app : found) {
    if (current.ignoredApps.contains(app.bundleId)) {
      app.type = ScanItemType::ignoreList;
    } else if (app.type == ScanItemType::ignoreList) {
      app.type = helper_->catalogueType(app.bundleId).value_or(ScanItemType::ok);
    }
    entries.append({app.bundleId, app});
    foundIds.insert(app.bundleId);
  }
  // New results are written before stale keys are removed, so at no point is a found app missing
  // from the box.
  co_await results_.putAll(std::move(entries));
  QList<platform::BoxKey> stale;
  for (const platform::BoxKey& key : results_.keys()) {
    // A non-string key can never match a bundle id, so it is always treated as stale.
    if (!key.isString() || !foundIds.contains(key.toString())) stale.append(key);
  }
  if (!stale.isEmpty()) co_await results_.removeAll(std::move(stale));
  // copyWith is applied to a fresh read of the settings, so only the scan date changes and
  // ignore-list edits made meanwhile are kept.
  co_await scanSettings_.put(settingsKey(), settings().copyWith(started));
  // Pushes the list just found, without re-reading the box.
  scannedApps_.add(found);
  co_return found;
}

QList<ScannedApplication> ApplicationsScanRepo::getLastScannedApps() const {
  try {
    // Any read failure is captured and an empty list is returned, so callers and the chat data
    // never throw.
    return results_.values();
  } catch (...) {
    captureException(std::current_exception());
    return {};
  }
}

QCoro::Task<> ApplicationsScanRepo::ignoreApp(ScannedApplication app) {
  // The settings are written before the result, so a following scan already sees the app as
  // ignored.
  SpywareScanSettings current = settings();
  current.ignoredApps.append(app.bundleId);
  co_await scanSettings_.put(settingsKey(), current);
  co_await results_.put(app.bundleId, app.copyWith(ScanItemType::ignoreList));
  announceStoredResults();
}

QCoro::Task<> ApplicationsScanRepo::unIgnoreApp(ScannedApplication app) {
  SpywareScanSettings current = settings();
  current.ignoredApps.removeAll(app.bundleId);
  co_await scanSettings_.put(settingsKey(), current);
  // A result from scanSingleApp means the app is still installed and is stored with that result;
  // no result removes the stored entry.
  if (const auto probed = co_await helper_->scanSingleApp(app.bundleId)) {
    co_await results_.put(app.bundleId, *probed);
  } else {
    co_await results_.remove(app.bundleId);
  }
  announceStoredResults();
}

QCoro::Task<> ApplicationsScanRepo::removeAppFromStorage(ScannedApplication app) {
  // Only the stored result is removed; the ignore list is not touched.
  co_await results_.remove(app.bundleId);
  announceStoredResults();
}

QCoro::Task<bool> ApplicationsScanRepo::isAppInstalled(ScannedApplication app) {
  co_return co_await helper_->isAppInstalled(std::move(app));
}

std::optional<qint64> ApplicationsScanRepo::getLastScanDaysAgo() const {
  const std::optional<QDateTime> last = getLastScanDate();
  if (!last) return std::nullopt;
  // A future scan date clamps to 0 ms, and integer division floors, e.g. 47 hours gives 1.
  return std::max<qint64>(0, last->msecsTo(clock().now())) / kDayMs;
}

QString ApplicationsScanRepo::getLastScanDateString() const {
  const std::optional<qint64> days = getLastScanDaysAgo();
  if (!days) return {};
  // Day 0 shows the local clock time of the last scan, e.g. "today, 09:05".
  if (*days == 0) return QStringLiteral("today, ") + getLastScanDate()->toLocalTime().toString(QStringLiteral("HH:mm"));
  // Examples: 1 gives "1 day ago", 3 gives "3 days ago".
  return QString::number(*days) + QStringLiteral(" day") + (*days > 1 ? QStringLiteral("s") : QString()) +
         QStringLiteral(" ago");
}

nlohmann::ordered_json ApplicationsScanRepo::analyticsData(const QList<ScannedApplication>& apps) {
  const QJsonArray dangerous = firstTwo(apps, ScanItemType::dangerous);
  const QJsonArray parental = firstTwo(apps, ScanItemType::parentalControl);
  // The dangerous and parental counts are the sizes of the firstTwo arrays, so each is at most 2;
  // the suspicious count covers every app.
  nlohmann::ordered_json data = {
      {"totalApps", apps.size()},
      {"suspiciousAppsCount",
       std::count_if(apps.begin(), apps.end(), [](const auto& app) { return app.type == ScanItemType::suspicious; })},
      {"dangerousAppsCount", dangerous.size()},
      {"parentalAppsCount", parental.size()},
  };
  if (!dangerous.isEmpty()) data["dangerousApps"] = compactText(dangerous);
  if (!parental.isEmpty()) data["parentalApps"] = compactText(parental);
  return data;
}

SpywareScanSettings ApplicationsScanRepo::settings() const {
  // The default is built from the current time and is not written back, so each call before the
  // first save returns a fresh one.
  return scanSettings_.get(settingsKey()).value_or(SpywareScanSettings{clock().now(), {}});
}

void ApplicationsScanRepo::announceStoredResults() {
  // Re-reads the box so subscribers get the full stored list, not only the app that changed.
  scannedApps_.add(getLastScannedApps());
  updateScore();
}

}  // namespace kestrix::core
