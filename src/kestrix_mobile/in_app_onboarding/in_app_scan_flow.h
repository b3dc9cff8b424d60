#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device/user_info.h"

namespace kestrix::l10n {
class AppLocalizations;
}
namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::mobile {

class ScanFlowCubit;

// What the scan flow's pages ask of the App: the user's location for the location question,
// the answers kept by ScanFlowCubit, the e-mail check and the five result rows.
class InAppScanFlow : public QObject {
  Q_OBJECT

 public:
  struct Actions {
    // Never fails: a failed lookup answers empty texts.
    std::function<QCoro::Task<core::UserInfo>()> userLocation;
    // A check made while signed in adds the address to the user's monitored addresses.
    std::function<bool()> signedIn;
  };

  InAppScanFlow(ScanFlowCubit& cubit, Actions actions, QObject* parent = nullptr);

  // Settles with {city, country}.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* userLocation() const;
  Q_INVOKABLE void setHasLocationIssue();
  // Settles with {outcome: "leaks" | "noLeaks" | "failed", breachesCount, visibleItems}.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* scanEmail(const QString& email);
  // The address given to the check is kept nowhere: true while signed out.
  Q_INVOKABLE bool emailIsNotStored() const;
  // The five rows: {title, description, statusText, status ("green", "blue", "red"),
  // analyticsName}.
  Q_INVOKABLE QVariantList scanItems(kestrix::l10n::AppLocalizations* texts) const;


 private:
  ScanFlowCubit& cubit_;
  Actions actions_;
};

}  // namespace kestrix::mobile
