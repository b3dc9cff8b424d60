/*
 * Builds the default dashboard record stamped with the given time, and copies a record with a new
 * review date while emptying its scan-date list.
 */
#include "kestrix_core/dashboard/dashboard_settings.h"

namespace kestrix::core {

DashboardSettings DashboardSettings::defaults(QDateTime now) {
  DashboardSettings settings;
  settings.firstUseDate = std::move(now);
  return settings;
}

DashboardSettings DashboardSettings::copyWith(QDateTime reviewDate) const {
  return {firstUseDate, shownInfoPopups, std::move(reviewDate), {}, shownNewFeaturePopups};
}

}  // namespace kestrix::core
