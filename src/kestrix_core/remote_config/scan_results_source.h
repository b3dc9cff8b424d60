#pragma once

namespace kestrix::core {

// Whether a scan of all features has been recorded (the dashboard repository answers it).
class ScanResultsSource {
 public:
  virtual ~ScanResultsSource() = default;

  virtual bool hasScanResults() const = 0;
};

}  // namespace kestrix::core
