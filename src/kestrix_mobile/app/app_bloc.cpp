/*
 * Turns the account repository's status reports into AppBloc state. Each report is queued as an
 * event, and onEvent emits only a status that differs from the current one. statusName gives that
 * status as text for QML and routing.
 */
#include "kestrix_mobile/app/app_bloc.h"

#include "kestrix_core/account/account_repository/account_repository.h"

namespace kestrix::mobile {

// Keeps the text after the first dot, so a text like "Type.authenticated" gives "authenticated".
// With no dot, indexOf answers -1 and mid(0) keeps the whole text.
QString authStatusName(core::AuthStatus status) {
  const QString text = core::authStatusToString(status);
  return text.mid(text.indexOf('.') + 1);
}

AppBloc::AppBloc(core::AccountRepository& accountRepository, platform::SnapshotStore* store)
    : Base(QString::fromLatin1(kStorageName), AppBlocState{}, store), accountRepository_(accountRepository) {
  // Reports that arrive after close are dropped, so no event is ever added to a closed bloc.
  statusSubscription_ = accountRepository_.listenStatus(this, [this](core::AuthStatus status) {
    if (!isClosed()) add({status});
  });
}

QString AppBloc::statusName() const { return authStatusName(state().status); }

void AppBloc::close() {
  // The subscription is cancelled before the repository is disposed, so no status report can
  // arrive while the repository is being torn down.
  statusSubscription_.cancel();
  accountRepository_.dispose();
  Base::close();
}

QCoro::Task<> AppBloc::onEvent(AuthenticationStatusChanged event) {
  if (event.status != state().status) emitState({event.status});
  co_return;
}

}  // namespace kestrix::mobile
