/*
 * Keeps crash events on the device as one compact JSON object per line, appended to a private
 * file. start() creates the directory (owner-only when it has to make it) and empties the scope;
 * setTag and addBreadcrumb add to that scope only after start; captureException merges the event's
 * tags over the global ones, writes out the breadcrumbs and appends the line. A failed write is
 * logged and the event's identifier is still answered.
 */
#include "platform/crash/local_crash_reporter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>
#include <stdexcept>
#include <system_error>

#include "platform/logging/capped_for_log.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcCrashReporter, "kestrix.platform.crash")

constexpr auto kOwnerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString timestampText(const QDateTime& time) { return time.toString(Qt::ISODateWithMs); }

QJsonObject tagsObject(const QMap<QString, QString>& tags) {
  QJsonObject object;
  for (auto it = tags.cbegin(); it != tags.cend(); ++it) object.insert(it.key(), it.value());
  return object;
}

// The reported error as a log line carries it: "<type>: <message>", either left out when empty.
QString reportedText(const CrashEvent& event) {
  // E.g. type "std::runtime_error" with an empty message gives "std::runtime_error"; both empty
  // give an empty text.
  QStringList parts;
  if (!event.errorType.isEmpty()) parts.append(event.errorType);
  if (!event.message.isEmpty()) parts.append(event.message);
  return parts.join(QStringLiteral(": "));
}

}  // namespace

LocalCrashReporter::LocalCrashReporter(QString directory, Clock& clock)
    : directory_(std::move(directory)), clock_(clock) {}

QString LocalCrashReporter::fileName() { return QStringLiteral("crash_events.jsonl"); }

QString LocalCrashReporter::filePath() const { return QDir(directory_).filePath(fileName()); }

QCoro::Task<> LocalCrashReporter::start(CrashReporterOptions) {
  QDir dir(directory_);
  // Permissions are set only on a directory made here; an existing directory keeps its own.
  if (!dir.exists()) {
    if (!dir.mkpath(QStringLiteral("."))) {
      throw std::runtime_error("Cannot create the crash report directory");
    }
    QFile::setPermissions(directory_, kOwnerOnlyDir);
  }
  // Every start empties the scope, a second start included.
  tags_.clear();
  breadcrumbs_.clear();
  started_ = true;
  co_return;
}

void LocalCrashReporter::setTag(const QString& key, const QString& value) {
  // Before start a tag is dropped without notice.
  if (started_) tags_.insert(key, value);
}

QCoro::Task<> LocalCrashReporter::addBreadcrumb(std::optional<QString> message) {
  if (!started_) co_return;
  breadcrumbs_.append({clock_.now(), std::move(message)});
  // Keeps the newest 100: the 101st breadcrumb pushes out the oldest.
  if (breadcrumbs_.size() > kMaxBreadcrumbs) breadcrumbs_.removeFirst();
}

QCoro::Task<QString> LocalCrashReporter::captureException(CrashEvent event) {
  if (!started_) co_return emptyEventId();

  // A copy, so this event's tags never stay in the global scope; QMap::insert overwrites equal
  // keys, so the event's value wins.
  QMap<QString, QString> tags = tags_;
  tags.insert(event.tags);

  QJsonArray breadcrumbs;
  for (const Breadcrumb& crumb : std::as_const(breadcrumbs_)) {
    QJsonObject object{{QStringLiteral("timestamp"), timestampText(crumb.timestamp)}};
    if (crumb.message) object.insert(QStringLiteral("message"), *crumb.message);
    breadcrumbs.append(object);
  }

  // Made before the write, so the warning can name it and it is answered even when the line is not
  // kept.
  const QString id = newEventId();
  const QJsonObject line{
      {QStringLiteral("eventId"), id},
      {QStringLiteral("timestamp"), timestampText(clock_.now())},
      {QStringLiteral("errorType"), event.errorType},
      {QStringLiteral("message"), event.message},
      {QStringLiteral("stackTrace"), event.stackTrace},
      {QStringLiteral("tags"), tagsObject(tags)},
      {QStringLiteral("breadcrumbs"), breadcrumbs},
      {QStringLiteral("hint"), QJsonObject::fromVariantMap(event.hint)},
  };
  try {
    // Compact JSON has no line breaks, so each event takes exactly one line, ended by '\n'.
    appendToPrivateFile(filePath(), QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
  } catch (const std::system_error& failure) {
    // A crash-reporting service never fails the code that reports to it: what was to be kept
    // stays in the log.
    qCWarning(lcCrashReporter).noquote()
        << "Crash event" << id << "not kept:" << cappedForLog(QString::fromUtf8(failure.what()))
        << "- reported:" << cappedForLog(reportedText(event));
  }
  // The same identifier is answered whether or not the line was written.
  co_return id;
}

}  // namespace kestrix::platform
