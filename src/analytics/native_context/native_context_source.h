#pragma once

#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "analytics/native_context/analytics_platform.h"
#include "analytics/native_context/native_context.h"
#include "platform/async/clock.h"

namespace kestrix::analytics {

// The native context for the client: the host's answer, or a locally built minimal context
// (logged as a warning) when the host fails or does not answer within the time limit.
class NativeContextSource {
 public:
  NativeContextSource(std::shared_ptr<AnalyticsPlatform> platform, platform::Clock& clock,
                      std::chrono::milliseconds timeLimit, bool collectDeviceId);

  // Never fails.
  QCoro::Task<NativeContext> nativeContext() const;

 private:
  std::shared_ptr<AnalyticsPlatform> platform_;
  platform::Clock* clock_;
  std::chrono::milliseconds timeLimit_;
  bool collectDeviceId_;
};

}  // namespace kestrix::analytics
