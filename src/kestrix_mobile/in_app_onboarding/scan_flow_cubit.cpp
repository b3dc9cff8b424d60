/*
 * Holds the scan flow's two answers and turns them, with the device checks and the last hidden-app
 * scan, into result rows. scanEmail is the only step that writes the data-leak answer and
 * setHasLocationIssue the only one that writes the location answer. getScanItems only reads, so a
 * call after either reflects the change. Each call rebuilds all five rows in a fixed order: OS
 * update, jailbreak, hidden apps, location, data leaks.
 */
#include "kestrix_mobile/in_app_onboarding/scan_flow_cubit.h"

#include <QDebug>
#include <QPointer>

#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_core/sarv/email_sarv_model.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {

ScanFlowCubit::ScanFlowCubit(core::DeviceCheckRepo& deviceCheck, core::ApplicationsScanRepo& applications,
                             AddEmail addEmail, QObject* parent)
    : Cubit(ScanFlowState{}, parent), deviceCheck_(deviceCheck), applications_(applications),
      addEmail_(std::move(addEmail)) {}

// Passes none for the data-leak answer so it is kept; e.g. {false, none} becomes {true, none}.
void ScanFlowCubit::setHasLocationIssue() { emitState(state().copyWith(std::nullopt, true)); }

QCoro::Task<ScanEmailResult> ScanFlowCubit::scanEmail(QString email) {
  // The check may outlast this object; the guarded pointer lets the coroutine stop before touching
  // a destroyed cubit.
  QPointer<ScanFlowCubit> self(this);
  std::shared_ptr<core::EmailSarvModel> model;
  try {
    model = co_await addEmail_(std::move(email));
  } catch (...) {
    qDebug().noquote() << "The onboarding's e-mail check failed:" << describeException(std::current_exception());
    co_return ScanEmailResult{};
  }
  if (!self) co_return ScanEmailResult{};
  // The repository answers none for a check that failed there (it has reported the failure),
  // and an address the service has not scanned has no finding: nothing is known about it.
  if (!model || !model->isScanned()) {
    qDebug() << "The onboarding's e-mail check got no answer";
    co_return ScanEmailResult{};
  }
  // Any count above zero counts as leaks; e.g. 3 breaches sets hasDataLeakIssue to true and
  // answers leaks with 3 and the exposed data kinds.
  const qint64 count = model->getAllBreachCount();
  if (count == 0) {
    // copyWith(false) stores an engaged optional holding false, so the row turns green, unlike
    // none, which keeps it blue.
    emitState(state().copyWith(false));
    co_return ScanEmailResult{ScanEmailResult::Outcome::noLeaks, 0, {}};
  }
  emitState(state().copyWith(true));
  co_return ScanEmailResult{ScanEmailResult::Outcome::leaks, count, model->getDataModel().types};
}

QList<ScanItem> ScanFlowCubit::getScanItems(const l10n::AppLocalizations& t) const {
  QList<ScanItem> rows;
  // A device check that could not be done reads as such (blue, neither safe nor at risk).
  const auto& os = deviceCheck_.osUpdateScanner();
  const QString osName = QStringLiteral("OS update");
  const core::CheckFinding updateDue = os.updateDue();
  if (!updateDue) {
    rows.append({t.onboarding2ScanOsUpdateName(), t.systemCheckOsDescCheckFailed(), t.onboarding2ScanStatusNotChecked(),
                 ScanStatus::blue, osName});
  } else if (*updateDue) {
    rows.append({t.onboarding2ScanOsUpdateName(),
                 t.onboarding2ScanOsOutdatedDescription(os.currentVersion(), os.newVersion()),
                 t.onboarding2ScanStatusNotInstalled(), ScanStatus::red, osName});
  } else {
    rows.append({t.onboarding2ScanOsUpdateName(), t.onboarding2ScanOsUpToDateDescription(),
                 t.onboarding2ScanStatusInstalled(), ScanStatus::green, osName});
  }

  // Same three cases as the OS row: none is unchecked, true is jailbroken, false is clean.
  const auto& jailbreak = deviceCheck_.jailbreakScanner();
  const QString jailbreakName = QStringLiteral("Jailbreak");
  const core::CheckFinding jailbroken = jailbreak.finding();
  if (!jailbroken) {
    rows.append({t.onboarding2ScanJailbreakName(), t.systemCheckJailbreakDescCheckFailed(),
                 t.onboarding2ScanStatusNotChecked(), ScanStatus::blue, jailbreakName});
  } else if (*jailbroken) {
    rows.append({t.onboarding2ScanJailbreakName(), t.onboarding2ScanJailbrokenDescription(),
                 t.onboarding2ScanStatusDeviceJailbroken(), ScanStatus::red, jailbreakName});
  } else {
    rows.append({t.onboarding2ScanJailbreakName(), t.onboarding2ScanNotJailbrokenDescription(),
                 t.onboarding2ScanStatusNotDetected(), ScanStatus::green, jailbreakName});
  }

  // Both dangerous and parental-control apps count; e.g. two of one kind and one of the other give
  // 3, shown in the red row's status text. Zero never reads as clean: it recommends a deep scan in
  // blue.
  int found = 0;
  for (const auto& app : applications_.getLastScannedApps()) {
    if (app.type == core::ScanItemType::dangerous || app.type == core::ScanItemType::parentalControl) ++found;
  }
  rows.append(found > 0 ? ScanItem{t.onboarding2ScanSpywareName(), t.onboarding2ScanSpywareFoundDescription(),
                                   t.onboarding2ScanStatusDangerousAppsFound(found), ScanStatus::red,
                                   QStringLiteral("Spyware")}
                        : ScanItem{t.onboarding2ScanSpywareName(), t.onboarding2ScanSpywareCleanDescription(),
                                   t.onboarding2ScanStatusDeepScanRecommended(), ScanStatus::blue,
                                   QStringLiteral("Spyware")});

  // The status text is the same either way; only the description and colour follow the user's yes
  // to the location question.
  rows.append({t.onboarding2ScanLocationName(),
               state().hasLocationIssue ? t.onboarding2ScanLocationIssueDescription()
                                        : t.onboarding2ScanLocationSafeDescription(),
               t.onboarding2ScanStatusPossibleExposure(), state().hasLocationIssue ? ScanStatus::red : ScanStatus::blue,
               QStringLiteral("Location")});

  const QString leaks = QStringLiteral("Data leaks");
  // None means no e-mail check has succeeded yet.
  if (!state().hasDataLeakIssue) {
    rows.append({t.onboarding2ScanDataLeaksName(), t.onboarding2ScanDataLeaksScanDescription(),
                 t.onboarding2ScanStatusScanRecommended(), ScanStatus::blue, leaks});
  } else if (*state().hasDataLeakIssue) {
    rows.append({t.onboarding2ScanDataLeaksName(), t.onboarding2ScanDataLeaksFoundDescription(),
                 t.onboarding2ScanStatusDataLeaksFound(), ScanStatus::red, leaks});
  } else {
    rows.append({t.onboarding2ScanDataLeaksName(), t.onboarding2ScanDataLeaksSafeDescription(),
                 t.onboarding2ScanStatusNoLeaksFound(), ScanStatus::green, leaks});
  }
  return rows;
}

}  // namespace kestrix::mobile
