#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::mobile {

using ScannedApps = QList<core::ScannedApplication>;

// The results page's sections, in display order.
enum class ScanResultType { dangerous, suspicious, ignoreList };

struct ScanSection {
  ScanResultType type;
  ScannedApps apps;
};

// The buttons under the results.
enum class ScanBottomActions {
  none,
  // Every result that shows is ignored (ordinary apps show nowhere): only "Rescan".
  rescanOnly,
  // A risky result exists: "Let's fix it" (opening the first ordered result) and "Rescan".
  fixAndRescan,
};

// Stable sort: dangerous first, then parental control, then suspicious, then fewer
// permissions, then name by character code.
ScannedApps getOrderedApps(ScannedApps apps);
// The non-empty sections in display order (ok results dropped; dangerous and parental
// control share the first), each ordered by getOrderedApps and then, stably, by the number
// of distinct permission categories, most first.
QList<ScanSection> getGroupedApps(const ScannedApps& apps);
// The section's header and sub-header message keys.
std::pair<QString, QString> getTexts(ScanResultType type);
ScanBottomActions bottomActions(const ScannedApps& apps);
// Whether the page shows the clean (empty) result: no result belongs to a section, which is
// the case with no results and with ordinary apps only (found, but nothing to report).
bool showsCleanResult(const ScannedApps& apps);

}  // namespace kestrix::mobile
