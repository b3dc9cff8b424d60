/*
 * Maps a root tab to its debug name; any value other than areas is named settings.
 */
#include "kestrix_mobile/dashboard/dashboard_root_state.h"

namespace kestrix::mobile {

QString dashboardRootStateName(DashboardRootState state) {
  return state == DashboardRootState::areas ? QStringLiteral("DashboardRootState.areas")
                                            : QStringLiteral("DashboardRootState.settings");
}

}  // namespace kestrix::mobile
