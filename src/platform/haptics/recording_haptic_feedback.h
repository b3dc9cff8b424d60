#pragma once

#include <QList>

#include "platform/haptics/haptic_feedback.h"

namespace kestrix::platform {

// Haptic feedback for tests: records every feedback asked for.
class RecordingHapticFeedback final : public HapticFeedback {
 public:
  // While set, every call is recorded and then fails with PlatformException, as when the
  // host refuses.
  void setFails(bool fails) { fails_ = fails; }

  QCoro::Task<> perform(HapticKind kind) override;

  // Every feedback asked for, oldest first.
  const QList<HapticKind>& performed() const { return performed_; }

 private:
  bool fails_ = false;
  QList<HapticKind> performed_;
};

}  // namespace kestrix::platform
