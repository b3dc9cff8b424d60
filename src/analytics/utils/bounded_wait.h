#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "platform/async/clock.h"
#include "platform/async/completion_signal.h"
#include "platform/async/shared_task.h"

namespace kestrix::analytics {

namespace detail {
template <typename T>
QCoro::Task<> completeWhenDone(platform::SharedTask<T> shared,
                               std::shared_ptr<platform::CompletionSignal> settled) {
  try {
    co_await shared.result();
  } catch (...) {
    // The waiter reads the failure from the shared task itself.
  }
  settled->complete();
}
}  // namespace detail

// Waits for `task` at most `limit` (measured by `clock`): its result, nullopt when the time
// ran out first, or its failure rethrown. A task that overruns keeps running on its own.
template <typename T>
QCoro::Task<std::optional<T>> boundedWait(QCoro::Task<T> task, platform::Clock& clock,
                                          std::chrono::milliseconds limit) {
  platform::SharedTask<T> shared(std::move(task));
  if (!shared.isFinished()) {
    auto settled = std::make_shared<platform::CompletionSignal>();
    clock.singleShot(limit, settled.get(), [settled] { settled->complete(); });
    detail::completeWhenDone(shared, settled);
    co_await qCoro(settled.get(), &platform::CompletionSignal::completed);
  }
  if (!shared.isFinished()) co_return std::nullopt;
  QCoro::Task<T> result = shared.result();
  T value = co_await std::move(result);
  co_return value;
}

}  // namespace kestrix::analytics
