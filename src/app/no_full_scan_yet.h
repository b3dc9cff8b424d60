#pragma once

#include "kestrix_core/remote_config/scan_results_source.h"

namespace kestrix::app {

// Whether a scan of all features is recorded. The dashboard repository answers this once it
// exists; until then no full scan can be recorded, so signed-in users see the activation
// walkthrough.
class NoFullScanYet final : public core::ScanResultsSource {
 public:
  bool hasScanResults() const override { return false; }
};

}  // namespace kestrix::app
