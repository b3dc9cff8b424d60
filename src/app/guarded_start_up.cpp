/*
 * Runs the start-up steps one at a time, opening and closing each step's trace span around its
 * run. The first exception thrown becomes a single reported event, and the name of the failing
 * step is returned.
 */
#include "app/guarded_start_up.h"

#include <exception>

#include "app/start_up_stopped.h"
#include "kestrix_core/common/capture_exception.h"
#include "platform/engine/start_up_trace.h"

namespace kestrix::app {

QCoro::Task<std::optional<QString>> runGuarded(std::vector<StartUpStep> steps, platform::StartUpTrace* trace) {
  for (StartUpStep& step : steps) {
    std::exception_ptr failure;
    if (trace) trace->begin(step.name);
    try {
      co_await step.run();
    } catch (const StartUpStopped&) {
      // This returns before trace->end, so a stopped step's span is never closed in the trace.
      co_return std::nullopt;
    } catch (...) {
      // The exception is kept here and reported after the try block, because co_await may not
      // appear inside a catch handler.
      failure = std::current_exception();
    }
    if (trace) trace->end(step.name);
    if (failure) {
      co_await core::captureExceptionWithEventAsync(failure, QStringLiteral("MainError"));
      std::optional<QString> failed = step.name;
      co_return failed;
    }
  }
  co_return std::nullopt;
}

}  // namespace kestrix::app
