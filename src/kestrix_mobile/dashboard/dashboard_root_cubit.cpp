/*
 * Keeps the dashboard root page's tab, which starts on areas; once followAccount is called, every
 * account status other than authenticated resets it to areas.
 */
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_mobile/push_notifications/notifications_handler.h"

namespace kestrix::mobile {

DashboardRootCubit::DashboardRootCubit(QObject* parent) : Cubit(DashboardRootState::areas, parent) {}

void DashboardRootCubit::followAccount(core::AccountRepository& account) {
  account.listenStatus(this, [this](core::AuthStatus status) {
    // An authenticated report leaves the tab untouched, so repeated reports during a session do
    // not undo a tab switch.
    if (status != core::AuthStatus::authenticated) emitState(DashboardRootState::areas);
  });
}

QString DashboardRootCubit::navigatorName() { return NotificationsHandler::dashboardNavigatorName; }

}  // namespace kestrix::mobile
