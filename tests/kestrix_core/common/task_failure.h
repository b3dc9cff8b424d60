#pragma once

#include <exception>

#include <qcoro/qcorotask.h>

// Runs `task` to its end and answers what it threw (null when it completed).
// QCoro::waitFor alone does not pass exceptions on.
template <typename T>
std::exception_ptr taskFailure(QCoro::Task<T> task) {
  std::exception_ptr failure;
  auto run = [](QCoro::Task<T> inner, std::exception_ptr& out) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (...) {
      out = std::current_exception();
    }
  };
  QCoro::waitFor(run(std::move(task), failure));
  return failure;
}
