#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"

#include "kestrix_mobile/push_notifications/notifications_handler.h"

namespace kestrix::mobile {

DashboardRootCubit::DashboardRootCubit(QObject* parent) : Cubit(DashboardRootState::areas, parent) {}

QString DashboardRootCubit::navigatorName() { return NotificationsHandler::dashboardNavigatorName; }

}  // namespace kestrix::mobile
