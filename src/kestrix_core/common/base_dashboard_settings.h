#pragma once

#include <QDateTime>
#include <optional>

namespace kestrix::core {

// A feature's record in the box "repos_settings_key", stored under the feature's title.
struct BaseDashboardSettings {
  // Local time of the feature's last recorded scan; absent when never scanned.
  std::optional<QDateTime> lastScanDate;

  BaseDashboardSettings copyWith(QDateTime date) const { return {std::move(date)}; }

  bool operator==(const BaseDashboardSettings&) const = default;
};

}  // namespace kestrix::core
