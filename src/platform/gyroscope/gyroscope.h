#pragma once

#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/gyroscope/rotation_rates.h"

namespace kestrix::platform {

// The phone's gyroscope. Used on the UI thread only.
class Gyroscope {
 public:
  virtual ~Gyroscope() = default;

  // Starts the readings, one every `samplingPeriod`, until the returned object is
  // destroyed. One listener at a time: starting another stops the previous one's readings.
  // Throws std::invalid_argument for a period that is not positive.
  virtual std::unique_ptr<RotationRates> rotationRates(std::chrono::milliseconds samplingPeriod) = 0;

  // Whether the phone has a gyroscope (the phone answers; no readings start). Without one
  // every listener of rotationRates() is told it is unavailable.
  virtual QCoro::Task<bool> isAvailable() = 0;
};

}  // namespace kestrix::platform
