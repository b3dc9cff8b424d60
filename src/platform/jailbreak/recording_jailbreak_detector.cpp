/*
 * Answers the check from the value set by the test, or fails when told to.
 */
#include "platform/jailbreak/recording_jailbreak_detector.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

QCoro::Task<std::optional<bool>> RecordingJailbreakDetector::isJailbroken() {
  // Counted before the failure, so failed checks count too.
  ++checks_;
  if (fails_) throw PlatformException(QStringLiteral("jailbreak-check-failed"), QStringLiteral("The check failed"));
  const std::optional<bool> answer = answer_;
  co_return answer;
}

}  // namespace kestrix::platform
