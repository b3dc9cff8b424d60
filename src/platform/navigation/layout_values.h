#pragma once

namespace kestrix::platform {

class ScreenMetrics;

// Layout values taken once from the main view's metrics and kept, also when the view
// changes later (a rotation does not change them).
class LayoutValues {
 public:
  explicit LayoutValues(const ScreenMetrics& metrics);

  // The values of this process, taken from ScreenMetrics::instance() on first use.
  static const LayoutValues& process();

  // The top safe-area inset.
  double topPadding() const { return topPadding_; }
  // 24 on a view without a bottom safe-area inset, else 0.
  double bottomPadding() const { return bottomPadding_; }
  // bottomPadding for a view with that bottom safe-area inset.
  static double bottomPaddingFor(double bottomInset) { return bottomInset == 0.0 ? 24.0 : 0.0; }
  double centerHeaderTopPadding() const { return topPadding_ + 10.0; }
  double screenWidth() const { return screenWidth_; }

 private:
  double topPadding_;
  double bottomPadding_;
  double screenWidth_;
};

}  // namespace kestrix::platform
