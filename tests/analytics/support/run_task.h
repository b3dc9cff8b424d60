#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

namespace kestrix::analytics::test {

// What a task ended with (QCoro::waitFor passes neither values nor exceptions on reliably).
template <typename T>
struct Outcome {
  bool finished = false;
  std::optional<T> value;
  std::exception_ptr error;
};

// Runs the event loop until `task` ends or `timeoutMs` passes.
template <typename T>
Outcome<T> runTask(QCoro::Task<T> task, int timeoutMs = 5000) {
  auto outcome = std::make_shared<Outcome<T>>();
  auto capture = [](QCoro::Task<T> inner, std::shared_ptr<Outcome<T>> out) -> QCoro::Task<> {
    try {
      T value = co_await std::move(inner);
      out->value.emplace(std::move(value));
    } catch (...) {
      out->error = std::current_exception();
    }
    out->finished = true;
  };
  capture(std::move(task), outcome);
  const QDeadlineTimer deadline(timeoutMs);
  while (!outcome->finished && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return std::move(*outcome);
}

// Runs a task without result the same way; answers its failure (null when it completed).
inline std::exception_ptr runVoidTask(QCoro::Task<> task, bool* finished = nullptr,
                                      int timeoutMs = 5000) {
  auto wrap = [](QCoro::Task<> inner) -> QCoro::Task<bool> {
    co_await std::move(inner);
    co_return true;
  };
  Outcome<bool> outcome = runTask(wrap(std::move(task)), timeoutMs);
  if (finished) *finished = outcome.finished;
  return outcome.error;
}

// Lets the event loop run its pending work (queued continuations, deferred writes).
inline void drainEvents(int rounds = 20) {
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kestrix::analytics::test
