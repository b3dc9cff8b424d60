#pragma once

#include <chrono>

namespace kestrix::shared_ui {

// The timings of one showing of the feature scan page, all derived from its total time T
// and its number of step texts (an empty step list counts as one blank step):
//   oneStepTime = T / steps (whole milliseconds), the carousel advances every
//   oneStepTime / 4 * 3 and slides each text in over oneStepTime / 4 (integer divisions),
//   stays on the last text, and the ring fills linearly over T.
class FeatureScanTimeline {
 public:
  using milliseconds = std::chrono::milliseconds;

  FeatureScanTimeline(milliseconds total, int stepCount);

  milliseconds total() const { return total_; }
  int stepCount() const { return stepCount_; }
  milliseconds oneStepTime() const { return total_ / stepCount_; }
  milliseconds advanceInterval() const;
  milliseconds transitionDuration() const { return oneStepTime() / 4; }

  // The step text that is showing (or sliding in) after `elapsed`.
  int stepAt(milliseconds elapsed) const;
  // The ring's fill after `elapsed`: 0 at the start, 1 from T on.
  double progressAt(milliseconds elapsed) const;

 private:
  milliseconds total_;
  int stepCount_;
};

}  // namespace kestrix::shared_ui
