#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "platform/async/completion_signal.h"

namespace kestrix::analytics {

// Runs asynchronous operations strictly one after another, in the order they were put in.
// An operation put into an idle queue starts at once; the others wait for their turn. A
// failing operation fails only its own caller; the queue goes on with the next one.
template <typename T>
class ConcurrencyQueue {
 public:
  using Operation = std::function<QCoro::Task<T>()>;

  // Completes with the operation's result (or failure) once it has run.
  QCoro::Task<T> enqueue(Operation operation) {
    if (busy_) {
      auto turn = std::make_shared<platform::CompletionSignal>();
      waiting_.push_back(turn);
      co_await qCoro(turn.get(), &platform::CompletionSignal::completed);
      // The finished operation handed the queue over: it stays busy.
    } else {
      busy_ = true;
    }
    std::optional<T> result;
    std::exception_ptr failure;
    try {
      QCoro::Task<T> running = operation();
      T value = co_await std::move(running);
      result.emplace(std::move(value));
    } catch (...) {
      failure = std::current_exception();
    }
    handOver();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*result);
  }

  // Takes an idle queue for an operation its caller runs itself: false when the queue is
  // busy. The queue stays busy until release(), which gives the next operation its turn.
  bool tryClaim() {
    if (busy_) return false;
    busy_ = true;
    return true;
  }
  void release() { handOver(); }

  bool isBusy() const { return busy_; }
  qsizetype waitingCount() const { return qsizetype(waiting_.size()); }

 private:
  void handOver() {
    if (waiting_.empty()) {
      busy_ = false;
      return;
    }
    const auto next = waiting_.front();
    waiting_.pop_front();
    next->complete();
  }

  bool busy_ = false;
  std::deque<std::shared_ptr<platform::CompletionSignal>> waiting_;
};

}  // namespace kestrix::analytics
