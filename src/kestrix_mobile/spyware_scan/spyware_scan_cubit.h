#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/spyware_scan/spyware_scan_state.h"
#include "platform/state/cubit.h"

namespace kestrix::core {
class ApplicationsScanRepo;
}

namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::mobile {

// The hidden-app scan's state holder, one for the process: starts from the stored results,
// takes every list of the repository's result stream, and emits its state again on every
// score the repository announces. Its properties are what the screens show.
class SpywareScanCubit : public platform::Cubit<SpywareScanState> {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/js_bridge/pending_action.h")
  // Every result, as scannedAppToVariant gives it, in the stored order.
  Q_PROPERTY(QVariantList apps READ apps NOTIFY stateChanged)
  // [{type: "dangerous"|"suspicious"|"ignoreList", header, subheader (message keys), apps}].
  Q_PROPERTY(QVariantList sections READ sections NOTIFY stateChanged)
  // No result to report (none, or ordinary apps only): the page shows the clean result.
  Q_PROPERTY(bool showsCleanResult READ showsCleanResult NOTIFY stateChanged)
  // "none", "rescanOnly" or "fixAndRescan".
  Q_PROPERTY(QString bottomActions READ bottomActionsName NOTIFY stateChanged)
  // The result "Let's fix it" opens: the first in display order.
  Q_PROPERTY(QVariantMap firstToFix READ firstToFix NOTIFY stateChanged)
  Q_PROPERTY(int riskyCount READ riskyCount NOTIFY stateChanged)
  // The repository's last-scan text.
  Q_PROPERTY(QString lastScanDate READ getLastScanDate NOTIFY stateChanged)
  // What screens show of the last scan, in the user's language: whole days since it (-1
  // before the first one) and its local time ("HH:mm").
  Q_PROPERTY(int lastScanDaysAgo READ lastScanDaysAgo NOTIFY stateChanged)
  Q_PROPERTY(QString lastScanTime READ lastScanTime NOTIFY stateChanged)

 public:
  explicit SpywareScanCubit(core::ApplicationsScanRepo& repository, QObject* parent = nullptr);

  core::ApplicationsScanRepo& repository() const { return repository_; }

  QVariantList apps() const;
  QVariantList sections() const;
  bool showsCleanResult() const;
  QString bottomActionsName() const;
  QVariantMap firstToFix() const;
  int riskyCount() const;
  QString getLastScanDate() const;
  int lastScanDaysAgo() const;
  QString lastScanTime() const;

  // The result of `bundleId` in the state ({} when none).
  Q_INVOKABLE QVariantMap app(const QString& bundleId) const;
  QCoro::Task<bool> isAppInstalled(QString bundleId);

  // The repository's operations on the result of `bundleId` (nothing when the state has
  // none), for QML; each settles when stored.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* ignoreApp(const QString& bundleId);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* unIgnoreApp(const QString& bundleId);
  QCoro::Task<> removeAppFromStorage(QString bundleId);
  // Starts the rescan without waiting for it (its failure is reported by the repository).
  Q_INVOKABLE void startRescan();

 private:
  std::optional<core::ScannedApplication> find(const QString& bundleId) const;

  core::ApplicationsScanRepo& repository_;
};

}  // namespace kestrix::mobile
