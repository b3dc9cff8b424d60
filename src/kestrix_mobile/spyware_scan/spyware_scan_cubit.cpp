/*
 * Keeps the scan results as state and gives them to QML as variants, computed on each read. The
 * sections, the buttons and the first result to fix come from the grouping functions, while the
 * last-scan properties are read from the repository. Operations on one result look it up by bundle
 * id in the state and hand it to the repository.
 */
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"

#include <QDateTime>
#include <algorithm>
#include <limits>
#include <optional>

#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_mobile/spyware_scan/scan_results_grouping.h"
#include "kestrix_mobile/spyware_scan/scanned_app_values.h"
#include "platform/async/detach.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::mobile {

namespace {

// Turns a section type into the name QML compares. Any value the switch does not return for reads
// as ignoreList.
QString sectionName(ScanResultType type) {
  switch (type) {
    case ScanResultType::dangerous:
      return QStringLiteral("dangerous");
    case ScanResultType::suspicious:
      return QStringLiteral("suspicious");
    case ScanResultType::ignoreList:
      break;
  }
  return QStringLiteral("ignoreList");
}

}  // namespace

SpywareScanCubit::SpywareScanCubit(core::ApplicationsScanRepo& repository, QObject* parent)
    : Cubit(SpywareScanState{repository.getLastScannedApps()}, parent), repository_(repository) {
  // Equal states are still emitted. A score announcement that changes no result still notifies
  // QML, so the last-scan properties, which read the repository rather than the state, are read
  // again.
  setEmitsEqualStates(true);
  repository_.listenScore(this, [this](double) { emitState(state().copyWith()); });
  // Each list from the stream replaces the state's results.
  repository_.scannedAppsStream().listen(this, [this](const ScannedApps& apps) { emitState(state().copyWith(apps)); });
}

QVariantList SpywareScanCubit::apps() const { return scannedAppsToVariant(state().apps); }

QVariantList SpywareScanCubit::sections() const {
  QVariantList sections;
  for (const ScanSection& section : getGroupedApps(state().apps)) {
    const auto [header, subheader] = getTexts(section.type);
    sections.append(QVariantMap{{QStringLiteral("type"), sectionName(section.type)},
                                {QStringLiteral("header"), header},
                                {QStringLiteral("subheader"), subheader},
                                {QStringLiteral("apps"), scannedAppsToVariant(section.apps)}});
  }
  return sections;
}

bool SpywareScanCubit::showsCleanResult() const { return mobile::showsCleanResult(state().apps); }

QString SpywareScanCubit::bottomActionsName() const {
  switch (bottomActions(state().apps)) {
    case ScanBottomActions::rescanOnly:
      return QStringLiteral("rescanOnly");
    case ScanBottomActions::fixAndRescan:
      return QStringLiteral("fixAndRescan");
    case ScanBottomActions::none:
      break;
  }
  return QStringLiteral("none");
}

QVariantMap SpywareScanCubit::firstToFix() const {
  const ScannedApps ordered = getOrderedApps(state().apps);
  // Takes the first result in getOrderedApps' order. There is an empty map when there are no
  // results.
  return ordered.isEmpty() ? QVariantMap() : scannedAppToVariant(ordered.first());
}

int SpywareScanCubit::riskyCount() const {
  return int(std::count_if(state().apps.begin(), state().apps.end(),
                           [](const auto& app) { return app.isDangerousOrSuspicious(); }));
}

QString SpywareScanCubit::getLastScanDate() const { return repository_.getLastScanDateString(); }

int SpywareScanCubit::lastScanDaysAgo() const {
  const std::optional<qint64> days = repository_.getLastScanDaysAgo();
  // A day count beyond the int range is clamped to INT_MAX. No last scan gives -1.
  return days ? static_cast<int>(std::min<qint64>(*days, std::numeric_limits<int>::max())) : -1;
}

QString SpywareScanCubit::lastScanTime() const {
  const std::optional<QDateTime> last = repository_.getLastScanDate();
  // Converted to local time before formatting. No last scan gives an empty string.
  return last ? last->toLocalTime().toString(QStringLiteral("HH:mm")) : QString();
}

QVariantMap SpywareScanCubit::app(const QString& bundleId) const {
  const auto found = find(bundleId);
  return found ? scannedAppToVariant(*found) : QVariantMap();
}

QCoro::Task<bool> SpywareScanCubit::isAppInstalled(QString bundleId) {
  // Only the bundle id is set on the result handed to the repository.
  core::ScannedApplication app;
  app.bundleId = std::move(bundleId);
  co_return co_await repository_.isAppInstalled(std::move(app));
}

shared_ui::PendingAction* SpywareScanCubit::ignoreApp(const QString& bundleId) {
  const auto found = find(bundleId);
  // An unknown bundle id gets a task that completes at once, so QML's pending action still
  // settles.
  return shared_ui::PendingAction::start(found ? repository_.ignoreApp(*found) : []() -> QCoro::Task<> { co_return; }());
}

shared_ui::PendingAction* SpywareScanCubit::unIgnoreApp(const QString& bundleId) {
  const auto found = find(bundleId);
  return shared_ui::PendingAction::start(found ? repository_.unIgnoreApp(*found) : []() -> QCoro::Task<> { co_return; }());
}

QCoro::Task<> SpywareScanCubit::removeAppFromStorage(QString bundleId) {
  // An unknown bundle id does nothing.
  if (const auto found = find(bundleId)) co_await repository_.removeAppFromStorage(*found);
}

// The repository is a parameter of the coroutine, not a capture. The coroutine frame keeps its
// parameters, while captures live in the temporary lambda, which is gone after the first
// suspension. Any failure is swallowed inside the coroutine.
void SpywareScanCubit::startRescan() {
  // The repository reports a failed rescan itself ("SpywareRescanError").
  detach([](core::ApplicationsScanRepo& repository) -> QCoro::Task<> {
    try {
      co_await repository.scanWithEvent();
    } catch (...) {
    }
  }(repository_), QStringLiteral("hidden-app rescan"));
}

std::optional<core::ScannedApplication> SpywareScanCubit::find(const QString& bundleId) const {
  const auto& apps = state().apps;
  const auto it = std::find_if(apps.begin(), apps.end(), [&](const auto& app) { return app.bundleId == bundleId; });
  if (it == apps.end()) return std::nullopt;
  // Returns a copy of the first result with that bundle id.
  return *it;
}

}  // namespace kestrix::mobile
