/*
 * Holds the settings pages' state and drives its changes from two sources: the account
 * repository's record, which it follows from construction until `close`, and the delete and
 * restore coroutines, which raise the progress flag, await, and then write the outcome. Every
 * change goes through `update`, which drops changes once the holder is closed and emits
 * `errorRaised` when an error first appears. The QML entry points wrap the coroutines in
 * `PendingAction`s.
 */
#include "settings_ui/views/cubit/settings_cubit.h"

#include <QPointer>
#include <chrono>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "platform/async/clock.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::settings_ui {
namespace {

// Length of the progress shown by `restoreAccount` before it reports its error.
constexpr std::chrono::milliseconds kRestoreWait{2000};

}  // namespace

SettingsCubit::SettingsCubit(core::AccountRepository& repository, Callbacks callbacks, ErrorTexts errorTexts,
                             platform::Clock& clock, QObject* parent)
    : Cubit(SettingsState{}, parent),
      repository_(repository),
      callbacks_(std::move(callbacks)),
      errorTexts_(std::move(errorTexts)),
      clock_(clock) {
  // The callback captures `this`, so the subscription is cancelled both in `close` and in the
  // destructor.
  accountInfoSubscription_ = repository_.listenAccountInfo(
      this, [this](const std::optional<core::AccountInfo>& accountInfo) { setAccountInfo(accountInfo); });
  // The state starts from the repository's current record; the subscription carries the later
  // changes.
  setAccountInfo(repository_.getAccountInfo());
}

SettingsCubit::~SettingsCubit() { accountInfoSubscription_.cancel(); }

QString SettingsCubit::email() const {
  const auto& accountInfo = state().accountInfo;
  // Empty when signed out or when the record has no emails; otherwise the first address.
  return accountInfo && !accountInfo->emails.isEmpty() ? accountInfo->emails.front() : QString();
}

bool SettingsCubit::isMarkedForDeletion() const {
  // An unset flag counts as not marked.
  return state().accountInfo && state().accountInfo->markedForDeletion.value_or(false);
}

void SettingsCubit::setAccountInfo(const std::optional<core::AccountInfo>& accountInfo) {
  // Wrapping is what lets a signed-out `nullopt` clear the record; an unwrapped empty argument to
  // `copyWith` would keep the old one.
  update(state().copyWith(Wrapped<std::optional<core::AccountInfo>>{accountInfo}));
}

void SettingsCubit::update(const SettingsState& next) {
  if (isClosed()) return;
  // Only the step from no error to an error counts: with "A" showing, a next state with "B" emits
  // the state but no `errorRaised`.
  const bool raised = !state().error && next.error;
  emitState(next);
  if (raised) emit errorRaised(*next.error);
}

// A wrapped `nullopt` clears the error; passing `{}` would keep it.
void SettingsCubit::clearError() { update(state().copyWith({}, {}, Wrapped<std::optional<QString>>{std::nullopt})); }

void SettingsCubit::login() {
  // An App that gives no callback makes the row do nothing.
  if (callbacks_.onLogin) callbacks_.onLogin();
}

void SettingsCubit::selectLanguage() {
  if (callbacks_.onSelectLanguage) callbacks_.onSelectLanguage();
}

QCoro::Task<> SettingsCubit::deleteAccount() {
  // The cubit can be destroyed while the coroutine is suspended; the guard is checked after each
  // await before `this` is touched.
  QPointer<SettingsCubit> self(this);
  update(state().copyWith({}, true));
  bool failed = false;
  try {
    co_await repository_.deleteAccount();
    if (!self) co_return;
    // The record is read again after the call, so the pages show the repository's state after
    // deletion.
    update(state().copyWith(Wrapped<std::optional<core::AccountInfo>>{repository_.getAccountInfo()}));
    // A deletion the backend did not confirm leaves the user signed in: say so.
    failed = repository_.isAuthenticated();
  } catch (...) {
    failed = true;
  }
  // Also reached from the catch, where the cubit may already be gone.
  if (!self) co_return;
  update(failed ? state().copyWith({}, false, Wrapped<std::optional<QString>>{errorTexts_.deleteAccount})
                : state().copyWith({}, false));
}

QCoro::Task<bool> SettingsCubit::restoreAccount() {
  QPointer<SettingsCubit> self(this);
  update(state().copyWith({}, true));
  co_await clock_.sleep(kRestoreWait);
  if (!self) co_return false;
  // Each of these three updates emits its own state: the record refreshed, progress cleared, then
  // the restore error set; `errorRaised` fires only if no error was showing.
  update(state().copyWith(Wrapped<std::optional<core::AccountInfo>>{repository_.getAccountInfo()}));
  update(state().copyWith({}, false));
  update(state().copyWith({}, false, Wrapped<std::optional<QString>>{errorTexts_.restoreAccount}));
  co_return false;
}

shared_ui::PendingAction* SettingsCubit::startDeleteAccount() { return shared_ui::PendingAction::start(deleteAccount()); }

shared_ui::PendingAction* SettingsCubit::startRestoreAccount() {
  // The cubit goes in as a parameter, not a capture, because parameters are copied into the
  // coroutine frame while captures live in a lambda object destroyed at the end of this statement.
  return shared_ui::PendingAction::start([](SettingsCubit* cubit) -> QCoro::Task<QVariant> {
    const bool restored = co_await cubit->restoreAccount();
    co_return QVariant(restored);
  }(this));
}

void SettingsCubit::close() {
  // Cancelling first keeps repository changes from reaching `setAccountInfo` after the holder is
  // closed.
  accountInfoSubscription_.cancel();
  Cubit::close();
}

}  // namespace kestrix::settings_ui
