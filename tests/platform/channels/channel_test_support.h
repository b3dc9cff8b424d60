#pragma once

#include <qcoro/qcorotask.h>

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/channels/encodable_value.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

// Lets QCOMPARE print encodable values.
inline char* toString(const EncodableValue& value) {
  QString text;
  QDebug(&text) << value;
  return qstrdup(text.toUtf8().constData());
}

// What a task ended with: its value or its exception (QCoro::waitFor rethrows neither).
template <typename T>
struct TaskOutcome {
  bool finished = false;
  std::optional<T> value;
  std::exception_ptr error;

  // The exception as an E, or nullopt when the task did not fail with an E.
  template <typename E>
  std::optional<E> errorAs() const {
    if (!error) return std::nullopt;
    try {
      std::rethrow_exception(error);
    } catch (const E& e) {
      return e;
    } catch (...) {
      return std::nullopt;
    }
  }
};

// What a channel call failed with, for comparing: "PlatformException <code>",
// "MissingPluginException", "invalid_argument" or "other".
inline QString failureKind(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const PlatformException& e) {
    return "PlatformException " + e.code();
  } catch (const MissingPluginException&) {
    return "MissingPluginException";
  } catch (const std::invalid_argument&) {
    return "invalid_argument";
  } catch (...) {
    return "other";
  }
}

namespace test_detail {

template <typename T>
struct Run {
  TaskOutcome<T> outcome;
  QEventLoop* loop = nullptr;
};

template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<Run<T>> run) {
  try {
    run->outcome.value = co_await std::move(task);
  } catch (...) {
    run->outcome.error = std::current_exception();
  }
  run->outcome.finished = true;
  if (run->loop) run->loop->quit();
}

}  // namespace test_detail

// A task without a result as one answering true, for runTask.
inline QCoro::Task<bool> completed(QCoro::Task<> task) {
  co_await std::move(task);
  co_return true;
}

// Runs the event loop until `task` ends or `timeout` passes (then outcome.finished is false).
template <typename T>
TaskOutcome<T> runTask(QCoro::Task<T> task,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  auto run = std::make_shared<test_detail::Run<T>>();
  test_detail::capture(std::move(task), run);
  if (!run->outcome.finished) {
    QEventLoop loop;
    run->loop = &loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    run->loop = nullptr;
  }
  return run->outcome;
}

}  // namespace kestrix::platform
