#pragma once

// Runs a task to completion from a test and hands back its result or rethrows its
// exception (QCoro::waitFor alone swallows it).

#include <qcoro/qcorotask.h>

#include <QString>
#include <exception>
#include <optional>
#include <type_traits>

namespace kestrix::platform::test {

template <typename T>
T awaitTask(QCoro::Task<T> task) {
  std::exception_ptr error;
  if constexpr (std::is_void_v<T>) {
    auto run = [&]() -> QCoro::Task<> {
      try {
        co_await std::move(task);
      } catch (...) {
        error = std::current_exception();
      }
    };
    QCoro::waitFor(run());
    if (error) std::rethrow_exception(error);
  } else {
    std::optional<T> result;
    auto run = [&]() -> QCoro::Task<> {
      try {
        result.emplace(co_await std::move(task));
      } catch (...) {
        error = std::current_exception();
      }
    };
    QCoro::waitFor(run());
    if (error) std::rethrow_exception(error);
    return std::move(*result);
  }
}

// The message of the exception `call` throws, or "<nothing thrown>".
template <typename E = std::exception, typename F>
QString thrownMessage(F&& call) {
  try {
    call();
  } catch (const E& error) {
    return QString::fromUtf8(error.what());
  }
  return QStringLiteral("<nothing thrown>");
}

}  // namespace kestrix::platform::test
