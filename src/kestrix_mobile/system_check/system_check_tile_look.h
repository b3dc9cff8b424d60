#pragma once

#include <QObject>

namespace kestrix::mobile {

// What the system check's dashboard tile shows, the first matching row deciding:
// a check could not be done -> AtRisk (red, "Fix") when the other check found a risk, for
// a known risk outranks a check that could not be done (the tile still names that check),
// else CheckFailed (orange, "Scan": the tile says so rather than ask for a scan as if
// nothing had happened, and never reads as "protected");
// never scanned or scanned at least 3 days ago -> ScanRecommended (orange, "Scan");
// an update due or a jailbroken device -> AtRisk (red, "Fix"); otherwise ProtectedDevice
// (teal, "Scan").
namespace system_check_tile {
Q_NAMESPACE
enum class Look { ScanRecommended, AtRisk, CheckFailed, ProtectedDevice };
Q_ENUM_NS(Look)

// `hasIssues`: a check that could be done found a risk; `checkFailed`: a check could not be done.
Look lookOf(bool scanRecommended, bool hasIssues, bool checkFailed);
}  // namespace system_check_tile

}  // namespace kestrix::mobile
