#pragma once

#include <QObject>

#include "platform/channels/platform_exception.h"
#include "platform/gyroscope/rotation_rate.h"

namespace kestrix::platform {

// One listener's gyroscope readings, made by Gyroscope::rotationRates. Signals arrive on
// the UI thread after the call that made the object has returned; connect right away.
// Destroying the object stops the readings.
class RotationRates : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // One reading, at the sampling period asked for.
  void reading(const kestrix::platform::RotationRate& rate);
  // The phone has no gyroscope; no reading follows.
  void unavailable();
  // The readings failed for another reason; no reading follows.
  void failed(const kestrix::platform::PlatformException& error);
};

}  // namespace kestrix::platform
