/*
 * Keeps one process-wide failure handler behind a mutex and routes each failure of a detached task
 * to it, falling back to a warning; runDetached is the coroutine wrapper that catches the task's
 * exception.
 */
#include "platform/async/detach.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace kestrix {
namespace {

QMutex& handlerMutex() {
  static QMutex mutex;
  return mutex;
}

DetachedFailureHandler& handlerSlot() {
  static DetachedFailureHandler handler;
  return handler;
}

}  // namespace

void setDetachedFailureHandler(DetachedFailureHandler handler) {
  QMutexLocker lock(&handlerMutex());
  handlerSlot() = std::move(handler);
}

void reportDetachedFailure(std::exception_ptr error, const QString& what) noexcept {
  try {
    DetachedFailureHandler handler;
    {
      QMutexLocker lock(&handlerMutex());
      // Copied under the lock and called outside it, so a handler may call
      // setDetachedFailureHandler without deadlocking.
      handler = handlerSlot();
    }
    if (handler) {
      handler(error, what);
    } else {
      qWarning().noquote() << "Detached task failed:" << what << "-" << describeException(error);
    }
  } catch (...) {
    qWarning().noquote() << "Detached task failed and its report failed too:" << what;
  }
}

QString describeException(std::exception_ptr error) {
  if (!error) return QStringLiteral("no exception");
  try {
    // Rethrowing is the way to read an exception_ptr; a std::exception gives its what() text,
    // anything else a fixed label.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown exception");
  }
}

namespace detail {

QCoro::Task<> runDetached(QCoro::Task<> task, QString what) {
  try {
    // Awaiting inside try lets any exception of the task be caught here instead of leaving the
    // coroutine.
    co_await std::move(task);
  } catch (...) {
    reportDetachedFailure(std::current_exception(), what);
  }
}

}  // namespace detail
}  // namespace kestrix
