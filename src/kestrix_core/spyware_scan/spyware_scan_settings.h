#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace kestrix::core {

// The scan's settings (record type 8), stored under "scan_settings" in "scan_settings_box".
struct SpywareScanSettings {
  // When the last scan of the repository started.
  QDateTime lastScanDate;
  // Bundle ids the user chose to ignore, in the order they were ignored (repeats kept).
  QStringList ignoredApps;

  SpywareScanSettings copyWith(std::optional<QDateTime> date = std::nullopt,
                               std::optional<QStringList> ignored = std::nullopt) const {
    return {date.value_or(lastScanDate), ignored.value_or(ignoredApps)};
  }

  bool operator==(const SpywareScanSettings&) const = default;
};

}  // namespace kestrix::core
