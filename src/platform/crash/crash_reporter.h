#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/crash/crash_event.h"
#include "platform/crash/crash_reporter_options.h"

namespace kestrix::platform {

// The crash-reporting service. Until start() has succeeded the reporter drops tags,
// breadcrumbs and events, and answers every capture with emptyEventId(). Each start()
// begins a fresh scope: tags and breadcrumbs of an earlier start are gone.
// Used on the UI thread only.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual QCoro::Task<> start(CrashReporterOptions options) = 0;
  virtual bool isStarted() const = 0;

  // Sets a tag on the global scope; every later event carries it.
  virtual void setTag(const QString& key, const QString& value) = 0;

  virtual QCoro::Task<> addBreadcrumb(std::optional<QString> message) = 0;

  // Records the event with the global tags and the breadcrumbs so far; answers the
  // event's identifier (see newEventId()).
  virtual QCoro::Task<QString> captureException(CrashEvent event) = 0;

  // The identifier answered when nothing was recorded: 32 zeros.
  static QString emptyEventId();
  // A fresh identifier: a random (version-4) UUID as 32 lower-case hex digits, no dashes.
  static QString newEventId();
};

}  // namespace kestrix::platform
