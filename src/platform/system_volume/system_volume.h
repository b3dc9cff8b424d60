#pragma once

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The phone's media volume, a level from 0.0 (silent) to 1.0 (loudest), and whether the
// system shows its volume indicator when the level changes. Used on the UI thread only.
class SystemVolume {
 public:
  virtual ~SystemVolume() = default;

  // The current level.
  virtual QCoro::Task<double> volume() = 0;

  // Sets the level. Throws std::invalid_argument for a level outside 0.0 to 1.0.
  virtual QCoro::Task<> setVolume(double level) = 0;

  // Whether the system shows its indicator on later changes of the level.
  virtual QCoro::Task<> setIndicatorShown(bool shown) = 0;
};

}  // namespace kestrix::platform
