#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The device's own jailbreak check. Used on the UI thread only.
class JailbreakDetector {
 public:
  virtual ~JailbreakDetector() = default;

  // Whether the device is jailbroken; nullopt when the device gives no answer.
  virtual QCoro::Task<std::optional<bool>> isJailbroken() = 0;
};

}  // namespace kestrix::platform
