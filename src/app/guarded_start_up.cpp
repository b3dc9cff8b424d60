#include "app/guarded_start_up.h"

#include <exception>

#include "app/start_up_stopped.h"
#include "kestrix_core/common/capture_exception.h"

namespace kestrix::app {

QCoro::Task<std::optional<QString>> runGuarded(std::vector<StartUpStep> steps) {
  for (StartUpStep& step : steps) {
    std::exception_ptr failure;
    try {
      co_await step.run();
    } catch (const StartUpStopped&) {
      co_return std::nullopt;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      co_await core::captureExceptionWithEventAsync(failure, QStringLiteral("MainError"));
      std::optional<QString> failed = step.name;
      co_return failed;
    }
  }
  co_return std::nullopt;
}

}  // namespace kestrix::app
