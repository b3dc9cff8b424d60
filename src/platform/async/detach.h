#pragma once

#include <QString>
#include <exception>
#include <functional>

#include <qcoro/qcorotask.h>

namespace kestrix {

// Receives every failure of a detached task. The app installs one that reports to the
// crash reporter; until then failures are logged.
using DetachedFailureHandler = std::function<void(std::exception_ptr error, const QString& what)>;

void setDetachedFailureHandler(DetachedFailureHandler handler);

// Passes a failure to the installed handler; never throws.
void reportDetachedFailure(std::exception_ptr error, const QString& what) noexcept;

namespace detail {
QCoro::Task<> runDetached(QCoro::Task<> task, QString what);

template <typename T>
QCoro::Task<> discardResult(QCoro::Task<T> task) {
  co_await std::move(task);
}
}  // namespace detail

// Runs a task that nobody awaits. Every exception it raises is caught and reported under
// `what`; none ever escapes into the event loop.
inline void detach(QCoro::Task<> task, const QString& what) {
  detail::runDetached(std::move(task), what);
}

template <typename T>
void detach(QCoro::Task<T> task, const QString& what) {
  detail::runDetached(detail::discardResult(std::move(task)), what);
}

// Describes an exception for logs and reports: its type-independent message.
QString describeException(std::exception_ptr error);

}  // namespace kestrix
