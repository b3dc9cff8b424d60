#pragma once

#include <QStringList>
#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"

namespace kestrix::testing {

// While it lives, the process's analytics service and crash reporter are recording fakes
// (the reporter started), so a test sees every event and report the code under test sends.
struct RecordedReports {
  std::shared_ptr<platform::RecordingAnalyticsService> analytics =
      std::make_shared<platform::RecordingAnalyticsService>();
  std::shared_ptr<platform::RecordingCrashReporter> reporter = std::make_shared<platform::RecordingCrashReporter>();

  RecordedReports() {
    QCoro::waitFor(reporter->start({"dsn"}));
    platform::installAnalyticsService(analytics);
    platform::installCrashReporter(reporter);
  }
  ~RecordedReports() {
    platform::installAnalyticsService(nullptr);
    platform::installCrashReporter(nullptr);
  }
  RecordedReports(const RecordedReports&) = delete;
  RecordedReports& operator=(const RecordedReports&) = delete;

  // The "eventName" tag of every crash report, in order.
  QStringList crashEventNames() const {
    QStringList names;
    for (const auto& recorded : reporter->events()) names << recorded.event.tags.value("eventName");
    return names;
  }
};

}  // namespace kestrix::testing
