#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

#include "platform/crash/crash_reporter.h"

namespace kestrix::platform {

// A crash reporter for tests. It behaves like a real one (drops everything until
// started, a fresh scope per start) and records what reached it.
class RecordingCrashReporter : public CrashReporter {
 public:
  struct RecordedEvent {
    QString id;
    CrashEvent event;
    QMap<QString, QString> globalTags;  // the global scope when the event was captured
    QList<std::optional<QString>> breadcrumbs;  // the breadcrumbs it carried
  };

  // Makes the next calls of start() fail.
  void setStartFails(bool fails) { startFails_ = fails; }
  // Makes the next calls of captureException() fail, as a reporting service's own fault would.
  void setCaptureFails(bool fails) { captureFails_ = fails; }

  QCoro::Task<> start(CrashReporterOptions options) override;
  bool isStarted() const override { return started_; }
  void setTag(const QString& key, const QString& value) override;
  QCoro::Task<> addBreadcrumb(std::optional<QString> message) override;
  QCoro::Task<QString> captureException(CrashEvent event) override;

  // Every call that took effect, in order: "start <dsn>", "tag <key>=<value>",
  // "breadcrumb <message>" (or "breadcrumb" without one), "event <id>".
  const QStringList& journal() const { return journal_; }
  const QMap<QString, QString>& tags() const { return tags_; }
  const QList<std::optional<QString>>& breadcrumbs() const { return breadcrumbs_; }
  const QList<RecordedEvent>& events() const { return events_; }
  const CrashReporterOptions& options() const { return options_; }

 private:
  bool startFails_ = false;
  bool captureFails_ = false;
  bool started_ = false;
  CrashReporterOptions options_;
  QStringList journal_;
  QMap<QString, QString> tags_;
  QList<std::optional<QString>> breadcrumbs_;
  QList<RecordedEvent> events_;
};

}  // namespace kestrix::platform
