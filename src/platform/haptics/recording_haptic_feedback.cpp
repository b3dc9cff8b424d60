/*
 * Test double that records each requested kind and, while set to fail, throws after recording it.
 */
#include "platform/haptics/recording_haptic_feedback.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

QCoro::Task<> RecordingHapticFeedback::perform(HapticKind kind) {
  // Recorded before the failure check, so failing calls still show in performed().
  performed_.append(kind);
  if (fails_) throw PlatformException(QStringLiteral("error"), QStringLiteral("The haptic feedback failed"));
  co_return;
}

}  // namespace kestrix::platform
