/*
 * RecordingLogTarget keeps every LogMessage given to parseLog in arrival order, and lines()
 * returns the text of those of one kind. LogCapture installs one as the analytics logger for its
 * own lifetime; tests reach the target through -> and *.
 */
#pragma once

#include <QStringList>
#include <memory>

#include "analytics/utils/log_factory.h"
#include "analytics/utils/log_target.h"

namespace kestrix::analytics::test {

// Records the analytics log lines while it is installed (for the life of the object).
class RecordingLogTarget : public LogTarget {
 public:
  void parseLog(const LogMessage& log) override { messages_.push_back(log); }

  QStringList lines(LogFilterKind kind) const {
    QStringList result;
    for (const LogMessage& message : messages_) {
      if (message.kind == kind) result.append(message.message);
    }
    return result;
  }
  QStringList errors() const { return lines(LogFilterKind::error); }
  QStringList warnings() const { return lines(LogFilterKind::warning); }
  const std::vector<LogMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  std::vector<LogMessage> messages_;
};

// Installs a RecordingLogTarget and restores the console logger afterwards.
class LogCapture {
 public:
  LogCapture() : target_(std::make_shared<RecordingLogTarget>()) { LogFactory::setLogger(target_); }
  // Always resets to nullptr, so captures must not nest: an inner one ending would stop recording
  // for the outer one.
  ~LogCapture() { LogFactory::setLogger(nullptr); }
  // Copies are deleted so only one object resets the logger.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  RecordingLogTarget* operator->() const { return target_.get(); }
  RecordingLogTarget& operator*() const { return *target_; }

 private:
  std::shared_ptr<RecordingLogTarget> target_;
};

}  // namespace kestrix::analytics::test
