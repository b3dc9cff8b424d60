#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <type_traits>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Runs `work` on a thread of the global thread pool and resumes the caller on its own thread
// with the result, or with the exception `work` threw. For computations that would hold up
// the UI thread (key derivations, large parses); `work` must touch nothing of that thread,
// so it takes its inputs by value.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work>> runInThreadPool(Work work) {
  using Result = std::invoke_result_t<Work>;
  auto promise = std::make_shared<QPromise<Result>>();
  QFuture<Result> future = promise->future();
  promise->start();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
      } else {
        promise->addResult(work());
      }
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  co_return co_await future;
}

}  // namespace kestrix::platform
