#pragma once

#include <QObject>

namespace kestrix::mobile {

// What the system check's dashboard tile shows, the first matching row deciding:
// never scanned or scanned at least 3 days ago -> ScanRecommended (orange, "Scan");
// an update due or a jailbroken device -> AtRisk (red, "Fix"); the last OS-update check
// could not be done -> CheckFailed (orange, "Scan": a failed check is not "protected");
// otherwise ProtectedDevice (teal, "Scan").
namespace system_check_tile {
Q_NAMESPACE
enum class Look { ScanRecommended, AtRisk, CheckFailed, ProtectedDevice };
Q_ENUM_NS(Look)

Look lookOf(bool scanRecommended, bool hasIssues, bool osCheckFailed);
}  // namespace system_check_tile

}  // namespace kestrix::mobile
