#pragma once

#include <QList>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/in_app_onboarding/scan_flow_state.h"
#include "l10n/app_localizations.h"
#include "platform/state/cubit.h"

namespace kestrix::core {
class ApplicationsScanRepo;
class DeviceCheckRepo;
class EmailSarvModel;
}  // namespace kestrix::core

namespace kestrix::mobile {

// The scan flow's answers and its five result rows (OS update, jailbreak, hidden apps,
// location, data leaks), built afresh from the state and the repositories on every call.
// One for the process; not persisted.
//
// Rows never read as safe for a check that could not run: an OS-update or jailbreak check
// that could not be done says so; the hidden-apps row reads the last finished hidden-app scan; an e-mail check that
// failed (refused, answered none by the repository, or an address the service has not
// scanned) leaves the data-leak row as it was ("Scan recommended" at first).
class ScanFlowCubit : public platform::Cubit<ScanFlowState> {
  Q_OBJECT

 public:
  // Adds the address to the breach monitor and has it scanned (SarvRepo::addEmail).
  using AddEmail = std::function<QCoro::Task<std::shared_ptr<core::EmailSarvModel>>(QString)>;

  ScanFlowCubit(core::DeviceCheckRepo& deviceCheck, core::ApplicationsScanRepo& applications, AddEmail addEmail,
                QObject* parent = nullptr);

  void setHasLocationIssue();
  // Never fails: a failure is logged and answers Outcome::failed without a state change.
  QCoro::Task<ScanEmailResult> scanEmail(QString email);
  QList<ScanItem> getScanItems(const l10n::AppLocalizations& texts) const;

 private:
  core::DeviceCheckRepo& deviceCheck_;
  core::ApplicationsScanRepo& applications_;
  AddEmail addEmail_;
};

}  // namespace kestrix::mobile
