#pragma once

#include <QList>
#include <QMap>

#include "platform/async/clock.h"
#include "platform/crash/breadcrumb.h"
#include "platform/crash/crash_reporter.h"

namespace kestrix::platform {

// A crash reporter that keeps its events on the device: one JSON object per line in
// fileName() inside the given directory (the application-support directory). The
// directory is created 0700 when missing, the file 0600. Keys of a line: "eventId",
// "timestamp" (ISO 8601, milliseconds, with offset), "errorType", "message",
// "stackTrace", "tags" (global tags, then this event's), "breadcrumbs" (objects with
// "timestamp" and, when given, "message"), "hint".
class LocalCrashReporter final : public CrashReporter {
 public:
  static constexpr int kMaxBreadcrumbs = 100;

  explicit LocalCrashReporter(QString directory, Clock& clock = Clock::system());

  static QString fileName();
  QString filePath() const;

  // Fails when the directory cannot be created.
  QCoro::Task<> start(CrashReporterOptions options) override;
  bool isStarted() const override { return started_; }
  void setTag(const QString& key, const QString& value) override;
  QCoro::Task<> addBreadcrumb(std::optional<QString> message) override;
  // A line that cannot be written (a full disk) fails nothing: the event's identifier is
  // answered all the same, and a warning names the event, why its line was not kept and the
  // reported error's type and text (each capped as outside input is, cappedForLog()).
  QCoro::Task<QString> captureException(CrashEvent event) override;

 private:
  QString directory_;
  Clock& clock_;
  bool started_ = false;
  QMap<QString, QString> tags_;
  QList<Breadcrumb> breadcrumbs_;
};

}  // namespace kestrix::platform
