#pragma once

#include <QList>

#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::mobile {

// The hidden-app scan's state: the results to show. Every emitted state counts (the holder
// emits equal ones), so listeners rebuild after each change the repository announces.
struct SpywareScanState {
  QList<core::ScannedApplication> apps;

  SpywareScanState copyWith(std::optional<QList<core::ScannedApplication>> newApps = std::nullopt) const {
    return {newApps.value_or(apps)};
  }

  bool operator==(const SpywareScanState&) const = default;
};

}  // namespace kestrix::mobile
