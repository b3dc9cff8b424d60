#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "kestrix_core/common/feature_type.h"
#include "kestrix_core/dashboard/last_scan_feature_date.h"

namespace kestrix::core {

// The dashboard's record (type 10), one per installation under "dashboard_settings_key" in
// the box "dashboard_box_key": which one-time popups were shown and when the review prompt
// last ran. The lists are stored data: a feature may appear in them twice.
struct DashboardSettings {
  // When the default record was made; read by nothing.
  QDateTime firstUseDate;
  // Features whose first-use tutorial has been shown; appended to, never cleared.
  QList<FeatureType> shownInfoPopups;
  // When the review prompt last started; absent until then.
  std::optional<QDateTime> lastReviewDate;
  // Always empty: nothing fills it.
  QList<LastScanFeatureDate> lastScanFeatureDates;
  // Features whose new-feature announcement has been shown (only the anti-theft alarm).
  QList<FeatureType> shownNewFeaturePopups;

  // What a read answers when nothing is stored (it is not stored by the read).
  static DashboardSettings defaults(QDateTime now);

  // Fields 0, 1 and 4 taken over, the review date set, the scan-date list a new empty one.
  DashboardSettings copyWith(QDateTime reviewDate) const;

  bool operator==(const DashboardSettings&) const = default;
};

}  // namespace kestrix::core
