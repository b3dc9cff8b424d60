/*
 * Holds the ad blocker's state and keeps it in line with the host repository. refresh() runs at
 * construction and on each resume. toggle() and updateRules() carry out the user's actions, and
 * their Task results are wrapped as PendingAction objects for QML. Every change goes through
 * publish(), which drops states that arrive after close(). The isBusy flag set by toggle() keeps
 * refresh() from publishing over a switch that is still running. A queued signal from the
 * repository adds the outcome of loading rules.
 */
#include "kestrix_mobile/ad_blocker/ad_blocker_cubit.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVariant>
#include <exception>
#include <optional>

#include "kestrix_core/ad_blocker/ad_blocker_exception.h"
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"
#include "l10n/locale_digits.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::mobile {
namespace {

// The code a failure is kept under.
QString codeOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const core::AdBlockerException& e) {
    return e.code();
  } catch (...) {
    return QString::fromLatin1(AdBlockerCubit::unexpectedErrorCode);
  }
}

// The locale's long date without the weekday and with the month abbreviated.
QString mediumDateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::LongFormat);
  // The weekday and the separator after it are removed, then the month is shortened: "dddd, MMMM
  // d, yyyy" becomes "MMMM d, yyyy" and then "MMM d, yyyy".
  format.remove(QRegularExpression(QStringLiteral("dddd[^dMy]*")));
  format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
  // Trimming drops whitespace left behind where the weekday stood at either end.
  return format.trimmed();
}

}  // namespace

AdBlockerCubit::AdBlockerCubit(core::AdBlockerRepo& repo, platform::Broadcast<platform::AppLifecycleState>& lifecycle,
                               platform::SnapshotStore* store, QObject* parent)
    : Base(QString::fromLatin1(kStorageName), AdBlockerState{}, store, parent), repo_(repo) {
  connect(&repo_, &core::AdBlockerRepo::rulesActivationFinished, this,
          [this](bool ok) { publish(state().withRulesLoaded(ok)); }, Qt::QueuedConnection);
  // A constructor cannot co_await, so the first refresh, which also updates the rules, is
  // detached.
  detach(refresh(true), QStringLiteral("ad-blocker refresh"));
  // The subscription is kept in lifecycle_ so that close() can end it; a resume refreshes the
  // status without updating rules.
  lifecycle_ = lifecycle.listen(this, [this](platform::AppLifecycleState change) {
    if (change == platform::AppLifecycleState::resumed && !isClosed()) {
      detach(refresh(), QStringLiteral("ad-blocker refresh"));
    }
  });
}

QString AdBlockerCubit::statusName() const {
  // The error case falls through to the return below, so it maps to "error".
  switch (state().status) {
    case AdBlockerStatus::disabled:
      return QStringLiteral("disabled");
    case AdBlockerStatus::enabled:
      return QStringLiteral("enabled");
    case AdBlockerStatus::extensionOff:
      return QStringLiteral("extensionOff");
    case AdBlockerStatus::rulesFailed:
      return QStringLiteral("rulesFailed");
    case AdBlockerStatus::error:
      break;
  }
  return QStringLiteral("error");
}

QString AdBlockerCubit::rulesUpdatedText(const QString& localeName) const {
  // With no update time known, the text is empty rather than a placeholder date.
  if (!state().rulesUpdatedAt) return {};
  const l10n::LocaleDigits digits(localeName);
  return digits.date(state().rulesUpdatedAt->date(), mediumDateFormat(digits.locale()));
}

void AdBlockerCubit::publish(AdBlockerState next) {
  // Coroutines can resume after close(), so every publish checks whether the holder is closed.
  if (!isClosed()) emitState(std::move(next));
}

QCoro::Task<> AdBlockerCubit::refresh(bool updateRulesIfEnabled) {
  if (state().isBusy) co_return;
  try {
    core::AdBlockerPlatformStatus status = co_await repo_.getStatus();
    // A switch that began meanwhile publishes its own outcome: an older answer would end its
    // busy state early and let a second switch overlap it. So after every answer.
    if (state().isBusy) co_return;
    // The blocker is switched on again when the wish and the extension are both on and either the
    // last known state had the extension off or the host reports zero rules.
    if (state().isEnabled && status.extensionEnabled && (!state().extensionEnabled || status.rulesCount == 0)) {
      status = co_await repo_.enable();
    } else if (state().isEnabled && status.extensionEnabled && updateRulesIfEnabled) {
      status = co_await repo_.updateRules(false);
    }
    // The second call to the host also suspends, so the busy check is repeated after it.
    if (state().isBusy) co_return;
    publish(state().from(status));
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    const QString code = codeOf(failure);
    if (code == QLatin1String(core::AdBlockerException::unsupportedCode)) co_return;
    // While a switch runs, the error is not published, so it cannot overwrite the switch's own
    // result.
    if (!state().isBusy) publish(state().copyWith({.lastErrorCode = code}));
    // Host errors stop here; only "unexpected" reaches the caller, after its code is kept.
    if (code == QLatin1String(unexpectedErrorCode)) std::rethrow_exception(failure);
  }
}

QCoro::Task<> AdBlockerCubit::toggle(bool wished) {
  if (state().isBusy) co_return;
  // The wish and busy flag are published before the host is asked, so QML shows the wish at once
  // and any refresh that begins in the meantime stays out.
  publish(state().copyWith({.isBusy = true, .isEnabled = wished}));
  try {
    if (wished) {
      const core::AdBlockerPlatformStatus status = co_await repo_.enable();
      // from() builds a new state, so isBusy and the other fields it does not set go back to their
      // defaults.
      publish(state().from(status));
    } else {
      const core::AdBlockerPlatformStatus status = co_await repo_.disable();
      publish(state().from(status));
    }
  } catch (const core::AdBlockerException& e) {
    const std::optional<QString>& message = e.message();
    platform::trackEvent(QStringLiteral("AdBlockerToggleFailed"),
                         {{"isEnabled", wished},
                          {"code", e.code().toStdString()},
                          {"message", message ? nlohmann::ordered_json(message->toStdString()) : nlohmann::ordered_json()}});
    publishToggleFailure(e.code());
    if (e.code() == QLatin1String(unexpectedErrorCode)) throw;
  } catch (...) {
    // Failures that are not the host's own are not tracked. They show as "unexpected" and are
    // always passed on to the caller.
    publishToggleFailure(QString::fromLatin1(unexpectedErrorCode));
    throw;
  }
}

void AdBlockerCubit::publishToggleFailure(const QString& code) {
  if (code == QLatin1String(core::AdBlockerException::extensionDisabledCode)) {
    // The extension being off is also recorded in extensionEnabled, so a later refresh sees it as
    // off and switches the blocker on once the extension is back.
    publish(state().copyWith(
        {.extensionEnabled = false, .isBusy = false, .lastErrorCode = code, .status = AdBlockerStatus::extensionOff}));
  } else {
    // A failed switch-off keeps the wish, and shows the error as a failed switch-on does.
    publish(state().copyWith({.isBusy = false, .lastErrorCode = code, .status = AdBlockerStatus::error}));
  }
}

QCoro::Task<bool> AdBlockerCubit::updateRules() {
  // Returns false without publishing anything, so an update already running keeps its own flag.
  if (state().isUpdatingRules || !state().isEnabled) co_return false;
  publish(state().copyWith({.isUpdatingRules = true}));
  try {
    const core::AdBlockerPlatformStatus status = co_await repo_.updateRules(true);
    // from() leaves isUpdatingRules at its default, which ends the update.
    publish(state().from(status));
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    const QString code = codeOf(failure);
    publish(state().copyWith({.isUpdatingRules = false, .lastErrorCode = code}));
    if (code == QLatin1String(unexpectedErrorCode)) std::rethrow_exception(failure);
    // Only host errors end up here; "unexpected" was rethrown above.
    co_return false;
  }
  co_return true;
}

QCoro::Task<QVariant> AdBlockerCubit::toggleThenStatus(bool wished) {
  co_await toggle(wished);
  // The name is read after the switch has finished, so a switch-on with the extension off settles
  // with "extensionOff".
  co_return QVariant(statusName());
}

QCoro::Task<QVariant> AdBlockerCubit::updateRulesResult() {
  const bool updated = co_await updateRules();
  co_return QVariant(updated);
}

shared_ui::PendingAction* AdBlockerCubit::startToggle(bool wished) {
  // A toggle failure coded "unexpected" propagates out of this Task.
  return shared_ui::PendingAction::start(toggleThenStatus(wished));
}

shared_ui::PendingAction* AdBlockerCubit::startRulesUpdate() {
  return shared_ui::PendingAction::start(updateRulesResult());
}

void AdBlockerCubit::close() {
  // The subscription is cancelled before the base closes, so a resume that comes later starts no
  // refresh.
  lifecycle_.cancel();
  Base::close();
}

}  // namespace kestrix::mobile
