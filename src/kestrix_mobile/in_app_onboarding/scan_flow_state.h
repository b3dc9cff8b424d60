#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix::mobile {

// The answers of the scan flow: the user said yes to the location question; the e-mail
// check found breaches (true), found none (false), or has not answered (none). An omitted
// value of copyWith keeps the current one, so neither can go back to its start value.
struct ScanFlowState {
  bool hasLocationIssue = false;
  std::optional<bool> hasDataLeakIssue;

  ScanFlowState copyWith(std::optional<bool> dataLeakIssue, std::optional<bool> locationIssue = std::nullopt) const {
    return {locationIssue.value_or(hasLocationIssue), dataLeakIssue ? dataLeakIssue : hasDataLeakIssue};
  }
  bool operator==(const ScanFlowState&) const = default;
};

// The colour class of a result row.
enum class ScanStatus { green, blue, red };

// One row of the scan flow's results. `analyticsName` is a fixed English word.
struct ScanItem {
  QString title;
  QString description;
  QString statusText;
  ScanStatus status = ScanStatus::blue;
  QString analyticsName;
  bool operator==(const ScanItem&) const = default;
};

// What the e-mail check found: breaches (with their count and the kinds of exposed data),
// none, or nothing because the check could not run (the breach service refuses a user who is
// not signed in, the address is not valid, the network failed).
struct ScanEmailResult {
  enum class Outcome { leaks, noLeaks, failed };
  Outcome outcome = Outcome::failed;
  qint64 breachesCount = 0;
  QStringList visibleItems;
};

}  // namespace kestrix::mobile
