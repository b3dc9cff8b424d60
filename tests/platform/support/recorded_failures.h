#pragma once

#include <QStringList>

#include "platform/async/detach.h"

namespace kestrix::testing {

// While it lives, every failure passed to the detached-failure handler (failed detached
// tasks, unreadable snapshots of state holders) is recorded as "<what>: <message>".
class RecordedFailures {
 public:
  RecordedFailures() {
    setDetachedFailureHandler([this](std::exception_ptr error, const QString& what) {
      lines_.append(what + QStringLiteral(": ") + describeException(error));
    });
  }
  ~RecordedFailures() { setDetachedFailureHandler({}); }
  RecordedFailures(const RecordedFailures&) = delete;
  RecordedFailures& operator=(const RecordedFailures&) = delete;

  const QStringList& lines() const { return lines_; }

 private:
  QStringList lines_;
};

}  // namespace kestrix::testing
