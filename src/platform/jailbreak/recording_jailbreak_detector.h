#pragma once

#include "platform/jailbreak/jailbreak_detector.h"

namespace kestrix::platform {

// A jailbreak check for tests: answers what it is given (not jailbroken at first), or fails
// with PlatformException after setFails(true); counts the checks.
class RecordingJailbreakDetector final : public JailbreakDetector {
 public:
  QCoro::Task<std::optional<bool>> isJailbroken() override;

  void setAnswer(std::optional<bool> answer) { answer_ = answer; }
  void setFails(bool fails) { fails_ = fails; }
  int checks() const { return checks_; }

 private:
  std::optional<bool> answer_ = false;
  bool fails_ = false;
  int checks_ = 0;
};

}  // namespace kestrix::platform
