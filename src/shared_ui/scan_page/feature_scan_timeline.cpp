#include "shared_ui/scan_page/feature_scan_timeline.h"

#include <algorithm>

namespace kestrix::shared_ui {

FeatureScanTimeline::FeatureScanTimeline(milliseconds total, int stepCount)
    : total_(std::max(total, milliseconds(0))), stepCount_(std::max(stepCount, 1)) {}

FeatureScanTimeline::milliseconds FeatureScanTimeline::advanceInterval() const {
  // A period of at least 1 ms, so that a tiny total time cannot make the carousel spin.
  return std::max(oneStepTime() / 4 * 3, milliseconds(1));
}

int FeatureScanTimeline::stepAt(milliseconds elapsed) const {
  if (elapsed < milliseconds(0)) return 0;
  const auto advances = elapsed / advanceInterval();
  return static_cast<int>(std::min<decltype(advances)>(advances, stepCount_ - 1));
}

double FeatureScanTimeline::progressAt(milliseconds elapsed) const {
  if (total_ <= milliseconds(0)) return 1.0;
  return std::clamp(double(elapsed.count()) / double(total_.count()), 0.0, 1.0);
}

}  // namespace kestrix::shared_ui
