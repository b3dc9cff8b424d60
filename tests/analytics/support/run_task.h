#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <exception>

#include "platform/channels/channel_test_support.h"

namespace kestrix::analytics::test {

// What a task ended with (QCoro::waitFor passes neither values nor exceptions on reliably).
template <typename T>
using Outcome = platform::TaskOutcome<T>;

// Runs the event loop until `task` ends or `timeoutMs` passes.
template <typename T>
Outcome<T> runTask(QCoro::Task<T> task, int timeoutMs = 5000) {
  return platform::runTask(std::move(task), std::chrono::milliseconds(timeoutMs));
}

// Runs a task without result the same way; answers its failure (null when it completed).
inline std::exception_ptr runVoidTask(QCoro::Task<> task, bool* finished = nullptr, int timeoutMs = 5000) {
  auto wrap = [](QCoro::Task<> inner) -> QCoro::Task<bool> {
    co_await std::move(inner);
    co_return true;
  };
  const Outcome<bool> outcome = runTask(wrap(std::move(task)), timeoutMs);
  if (finished) *finished = outcome.finished;
  return outcome.error;
}

// Lets the event loop run its pending work (queued continuations, deferred writes).
inline void drainEvents(int rounds = 20) {
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kestrix::analytics::test
