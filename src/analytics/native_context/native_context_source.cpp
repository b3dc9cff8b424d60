/*
 * Fetches the native context from the platform within a time limit and falls back to a locally
 * built one. Timeouts and exceptions are logged as a warning and never reach the caller.
 */
#include "analytics/native_context/native_context_source.h"

#include "analytics/native_context/local_native_context.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/bounded_wait.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {

NativeContextSource::NativeContextSource(std::shared_ptr<AnalyticsPlatform> platform,
                                         platform::Clock& clock,
                                         std::chrono::milliseconds timeLimit, bool collectDeviceId)
    : platform_(std::move(platform)),
      clock_(&clock),
      timeLimit_(timeLimit),
      collectDeviceId_(collectDeviceId) {}

QCoro::Task<NativeContext> NativeContextSource::nativeContext() const {
  QString problem;
  try {
    // boundedWait gives an empty optional when no answer arrives within timeLimit_; with a limit
    // of 500 ms the problem text reads "no answer within 500 ms".
    QCoro::Task<std::optional<NativeContext>> query =
        boundedWait(platform_->getContext(collectDeviceId_), *clock_, timeLimit_);
    std::optional<NativeContext> native = co_await std::move(query);
    if (native) co_return std::move(*native);
    problem = QStringLiteral("no answer within %1 ms").arg(timeLimit_.count());
  } catch (...) {
    problem = describeException(std::current_exception());
  }
  log(QStringLiteral("Could not read the native context, using a locally built one: ") + problem,
      LogFilterKind::warning);
  // Whatever went wrong, the caller still gets a context.
  co_return localNativeContext();
}

}  // namespace kestrix::analytics
