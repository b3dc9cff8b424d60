#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "platform/async/completion_signal.h"

namespace kestrix::platform {

// One in-flight operation whose outcome any number of callers await. The operation runs
// once; every awaiter gets its result or its exception. Copies share the same operation.
template <typename T>
class SharedTask {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  struct State {
    CompletionSignal signal;
    std::optional<Stored> value;
    std::exception_ptr error;
  };

 public:
  explicit SharedTask(QCoro::Task<T> task) : state_(std::make_shared<State>()) {
    drive(std::move(task), state_);
  }

  bool isFinished() const { return state_->signal.isCompleted(); }

  // Waits for the shared operation and answers its result (or rethrows its failure).
  QCoro::Task<T> result() const {
    auto state = state_;
    if (!state->signal.isCompleted()) {
      co_await qCoro(&state->signal, &CompletionSignal::completed);
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) {
      T copy = *state->value;  // every awaiter gets its own copy: never move out of the kept value
      co_return copy;
    }
  }

 private:
  static QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<State> state) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        state->value.emplace();
      } else {
        state->value.emplace(co_await std::move(task));
      }
    } catch (...) {
      state->error = std::current_exception();
    }
    state->signal.complete();
  }

  std::shared_ptr<State> state_;
};

// Holds at most one running operation: callers that arrive while it runs join it, the
// next caller after it has finished starts a new one.
template <typename T>
class SharedTaskSlot {
 public:
  template <typename Start>
  QCoro::Task<T> run(Start&& start) {
    if (!current_ || current_->isFinished()) current_.emplace(start());
    auto running = *current_;
    co_return co_await running.result();
  }

  bool isRunning() const { return current_ && !current_->isFinished(); }

 private:
  std::optional<SharedTask<T>> current_;
};

}  // namespace kestrix::platform
