/*
 * Test reporter that journals each accepted call as a text line and keeps each captured event with
 * copies of the tags and breadcrumbs current at capture. startFails_ and captureFails_ make start
 * or capture throw.
 */
#include "platform/crash/recording_crash_reporter.h"

#include <stdexcept>

namespace kestrix::platform {

QCoro::Task<> RecordingCrashReporter::start(CrashReporterOptions options) {
  // A failing start changes nothing: an already started reporter keeps its state, tags and
  // breadcrumbs.
  if (startFails_) throw std::runtime_error("crash reporter start failed");
  options_ = std::move(options);
  started_ = true;
  tags_.clear();
  breadcrumbs_.clear();
  // Journal line "start <dsn>".
  journal_.append(QStringLiteral("start ") + options_.dsn);
  co_return;
}

void RecordingCrashReporter::setTag(const QString& key, const QString& value) {
  if (!started_) return;
  tags_.insert(key, value);
  // Journal line "tag key=value", written only once started.
  journal_.append(QStringLiteral("tag %1=%2").arg(key, value));
}

QCoro::Task<> RecordingCrashReporter::addBreadcrumb(std::optional<QString> message) {
  if (!started_) co_return;
  // A breadcrumb without message is journalled as just "breadcrumb".
  journal_.append(message ? QStringLiteral("breadcrumb ") + *message : QStringLiteral("breadcrumb"));
  breadcrumbs_.append(std::move(message));
}

QCoro::Task<QString> RecordingCrashReporter::captureException(CrashEvent event) {
  if (!started_) co_return emptyEventId();
  // Checked after started_, so an unstarted reporter still answers the empty identifier even while
  // captures are set to fail; a failing capture records nothing.
  if (captureFails_) throw std::runtime_error("crash report capture failed");
  const QString id = newEventId();
  // Stores copies of the scope, so later tags and breadcrumbs do not alter this event; the event's
  // own tags stay in the event, not merged.
  events_.append({id, std::move(event), tags_, breadcrumbs_});
  journal_.append(QStringLiteral("event ") + id);
  co_return id;
}

}  // namespace kestrix::platform
