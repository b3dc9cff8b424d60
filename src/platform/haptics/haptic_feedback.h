#pragma once

#include <qcoro/qcorotask.h>

#include "platform/haptics/haptic_kind.h"

namespace kestrix::platform {

// The phone's haptic feedback. Used on the UI thread only.
class HapticFeedback {
 public:
  virtual ~HapticFeedback() = default;

  // Gives one feedback of `kind`; completes once the phone has taken it.
  virtual QCoro::Task<> perform(HapticKind kind) = 0;
};

}  // namespace kestrix::platform
