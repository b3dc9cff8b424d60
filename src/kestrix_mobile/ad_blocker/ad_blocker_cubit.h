#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/ad_blocker/ad_blocker_state.h"
#include "platform/async/broadcast.h"
#include "platform/lifecycle/app_lifecycle_state.h"
#include "platform/state/hydrated.h"

namespace kestrix::core {
class AdBlockerRepo;
}

namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::mobile {

// The ad blocker's persisted state holder ("AdBlockerCubit"): the user's wish, reconciled
// with what the host reports of the browser's extension at creation (with a rule update)
// and on every return to the foreground. Only the wish survives a restart. Every failure
// clears isBusy and isUpdatingRules and keeps its code in lastErrorCode (a failure that is
// not the host's own has the code "unexpected" and also reaches the caller). One instance
// lives for the process, on the UI thread.
class AdBlockerCubit : public platform::HydratedCubit<AdBlockerState> {
  Q_OBJECT
  Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY stateChanged)
  // "disabled", "enabled", "extensionOff", "error" or "rulesFailed".
  Q_PROPERTY(QString status READ statusName NOTIFY stateChanged)
  Q_PROPERTY(bool extensionEnabled READ extensionEnabled NOTIFY stateChanged)
  Q_PROPERTY(qint64 rulesCount READ rulesCount NOTIFY stateChanged)
  // Empty while unknown.
  Q_PROPERTY(QString rulesVersion READ rulesVersion NOTIFY stateChanged)
  Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
  Q_PROPERTY(bool isUpdatingRules READ isUpdatingRules NOTIFY stateChanged)
  // Empty without an error.
  Q_PROPERTY(QString lastErrorCode READ lastErrorCode NOTIFY stateChanged)

 public:
  using Base = platform::HydratedCubit<AdBlockerState>;
  static constexpr auto kStorageName = "AdBlockerCubit";
  static constexpr auto unexpectedErrorCode = "unexpected";

  // `lifecycle` is the application lifecycle stream (applicationStateObserver().stream()).
  AdBlockerCubit(core::AdBlockerRepo& repo, platform::Broadcast<platform::AppLifecycleState>& lifecycle,
                 platform::SnapshotStore* store = nullptr, QObject* parent = nullptr);

  bool isEnabled() const { return state().isEnabled; }
  QString statusName() const;
  bool extensionEnabled() const { return state().extensionEnabled; }
  qint64 rulesCount() const { return state().rulesCount; }
  QString rulesVersion() const { return state().rulesVersion.value_or(QString()); }
  bool isBusy() const { return state().isBusy; }
  bool isUpdatingRules() const { return state().isUpdatingRules; }
  QString lastErrorCode() const { return state().lastErrorCode.value_or(QString()); }
  // The last rule update in the medium date format of `localeName` ("Dec 15, 2026"); empty
  // while unknown.
  Q_INVOKABLE QString rulesUpdatedText(const QString& localeName) const;

  // Reads the host's status and publishes it; while the user wants blocking and the
  // extension is on, switches the blocker on when it was not known to be on or has no
  // rules, otherwise updates the rules (unforced) when `updateRulesIfEnabled`. Does nothing
  // while a switch runs; "unsupported" changes nothing.
  QCoro::Task<> refresh(bool updateRulesIfEnabled = false);
  QCoro::Task<> refreshStatus() { return refresh(false); }
  // Sets the wish and asks the host to switch; does nothing while a switch runs. A failure
  // reports "AdBlockerToggleFailed" and keeps the wish: the extension being off shows
  // extensionOff, any other failure error.
  QCoro::Task<> toggle(bool wished);
  // A forced rule update the user asked for; false without one (one already running, or
  // blocking not wanted) or when it failed.
  QCoro::Task<bool> updateRules();

  // The QML forms: toggle (settles with the resulting status name) and updateRules
  // (settles with its answer).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* startToggle(bool wished);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* startRulesUpdate();

  void close() override;

 private:
  QCoro::Task<QVariant> toggleThenStatus(bool wished);
  QCoro::Task<QVariant> updateRulesResult();
  // Publishes `next` unless the holder was closed meanwhile.
  void publish(AdBlockerState next);
  // A failed switch under `code`: the extension being off shows extensionOff, anything
  // else error; the wish stays.
  void publishToggleFailure(const QString& code);

  core::AdBlockerRepo& repo_;
  platform::Subscription lifecycle_;
};

}  // namespace kestrix::mobile
