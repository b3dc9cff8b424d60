#include "platform/crash/local_crash_reporter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "platform/paths/private_file.h"

namespace kestrix::platform {
namespace {

constexpr auto kOwnerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString timestampText(const QDateTime& time) { return time.toString(Qt::ISODateWithMs); }

QJsonObject tagsObject(const QMap<QString, QString>& tags) {
  QJsonObject object;
  for (auto it = tags.cbegin(); it != tags.cend(); ++it) object.insert(it.key(), it.value());
  return object;
}

}  // namespace

LocalCrashReporter::LocalCrashReporter(QString directory, Clock& clock)
    : directory_(std::move(directory)), clock_(clock) {}

QString LocalCrashReporter::fileName() { return QStringLiteral("crash_events.jsonl"); }

QString LocalCrashReporter::filePath() const { return QDir(directory_).filePath(fileName()); }

QCoro::Task<> LocalCrashReporter::start(CrashReporterOptions) {
  QDir dir(directory_);
  if (!dir.exists()) {
    if (!dir.mkpath(QStringLiteral("."))) {
      throw std::runtime_error("Cannot create the crash report directory");
    }
    QFile::setPermissions(directory_, kOwnerOnlyDir);
  }
  tags_.clear();
  breadcrumbs_.clear();
  started_ = true;
  co_return;
}

void LocalCrashReporter::setTag(const QString& key, const QString& value) {
  if (started_) tags_.insert(key, value);
}

QCoro::Task<> LocalCrashReporter::addBreadcrumb(std::optional<QString> message) {
  if (!started_) co_return;
  breadcrumbs_.append({clock_.now(), std::move(message)});
  if (breadcrumbs_.size() > kMaxBreadcrumbs) breadcrumbs_.removeFirst();
}

QCoro::Task<QString> LocalCrashReporter::captureException(CrashEvent event) {
  if (!started_) co_return emptyEventId();

  QMap<QString, QString> tags = tags_;
  tags.insert(event.tags);

  QJsonArray breadcrumbs;
  for (const Breadcrumb& crumb : std::as_const(breadcrumbs_)) {
    QJsonObject object{{QStringLiteral("timestamp"), timestampText(crumb.timestamp)}};
    if (crumb.message) object.insert(QStringLiteral("message"), *crumb.message);
    breadcrumbs.append(object);
  }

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
  appendToPrivateFile(filePath(), QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
  co_return id;
}

}  // namespace kestrix::platform
