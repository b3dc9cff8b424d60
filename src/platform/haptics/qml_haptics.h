#pragma once

#include <QObject>

#include "platform/haptics/haptic_feedback.h"

namespace kestrix::platform {

// The phone's haptic feedback as QML screens call it: each call gives its feedback without
// waiting, a failure reported as "haptic feedback" (a missed tick never stops the screen).
// `haptics` must outlive this object.
class QmlHaptics : public QObject {
  Q_OBJECT

 public:
  explicit QmlHaptics(HapticFeedback& haptics, QObject* parent = nullptr) : QObject(parent), haptics_(haptics) {}

  // The tick of a changed selection.
  Q_INVOKABLE void selectionClick();

 private:
  HapticFeedback& haptics_;
};

}  // namespace kestrix::platform
