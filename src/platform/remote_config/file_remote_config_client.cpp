/*
 * Serves remote configuration from a JSON file. ensureInitialized() loads the defaults kept from
 * earlier runs, fetchAndActivate() rereads the values file into the activated map, and getAll()
 * lays those values over the defaults. setDefaults() stores defaults as texts, so they read back
 * in the same form.
 */
#include "platform/remote_config/file_remote_config_client.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <optional>

#include "platform/paths/app_paths.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_file.h"
#include "platform/remote_config/remote_config_build_settings.h"
#include "platform/remote_config/remote_config_fetch_exception.h"
#include "platform/settings/app_settings.h"

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcRemoteConfig, "kestrix.remote_config")

// The object in `path`, nothing when the file does not exist; throws
// RemoteConfigFetchException when it cannot be read or holds no JSON object.
std::optional<QJsonObject> readObject(const QString& path) {
  try {
    // Any std::runtime_error from reading is rethrown, with the same message, as
    // RemoteConfigFetchException.
    return readJsonObjectFile(path, QStringLiteral("the remote configuration"));
  } catch (const std::runtime_error& error) {
    throw RemoteConfigFetchException(error.what());
  }
}

QByteArray valueBytes(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String:
      return value.toString().toUtf8();
    case QJsonValue::Bool:
      return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QJsonValue::Double:
      // QJsonDocument holds only arrays and objects, so the number is written inside an array and
      // the brackets are cut off: 1.5 gives "[1.5]", then "1.5".
      return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    case QJsonValue::Array:
      return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    case QJsonValue::Object:
      return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      break;
  }
  return {};
}

RemoteConfigValues toValues(const QJsonObject& object) {
  RemoteConfigValues values;
  for (auto it = object.begin(); it != object.end(); ++it) {
    values.insert(it.key(), RemoteConfigValue(valueBytes(it.value())));
  }
  return values;
}

}  // namespace

FileRemoteConfigClient::FileRemoteConfigClient(QString valuesFile, QString defaultsFile)
    : valuesFile_(std::move(valuesFile)), defaultsFile_(std::move(defaultsFile)) {}

std::shared_ptr<FileRemoteConfigClient> FileRemoteConfigClient::fromSettings(const AppPaths& paths) {
  // When the setting is not set, the file name fixed at build time is used.
  return std::make_shared<FileRemoteConfigClient>(
      AppSettings::value(QString::fromLatin1(kValuesFileSetting),
                         QString::fromUtf8(build_settings::remoteConfigValuesFile)),
      QDir(paths.applicationSupportDir()).filePath(QStringLiteral("remote_config_defaults.json")));
}

QCoro::Task<> FileRemoteConfigClient::ensureInitialized() {
  try {
    defaults_ = toValues(readObject(defaultsFile_).value_or(QJsonObject()));
  } catch (const RemoteConfigFetchException& error) {
    qCWarning(lcRemoteConfig) << "Dropping the kept defaults:" << error.what();
    // Defaults already in memory are dropped as well.
    defaults_.clear();
  }
  co_return;
}

QCoro::Task<bool> FileRemoteConfigClient::fetchAndActivate() {
  // Without a values file nothing is read and the activated values stay as they were.
  if (valuesFile_.isEmpty()) co_return false;
  const std::optional<QJsonObject> object = readObject(valuesFile_);
  if (!object) {
    throw RemoteConfigFetchException("The remote configuration file " + valuesFile_.toStdString() +
                                     " does not exist");
  }
  // Only a complete read replaces the activated values; each throw above leaves them untouched.
  activated_ = toValues(*object);
  co_return true;
}

RemoteConfigValues FileRemoteConfigClient::getAll() const {
  RemoteConfigValues all = defaults_;
  // Activated values win on shared keys: defaults {a: 1, b: 2} and activated {b: 3} give {a: 1, b:
  // 3}.
  all.insert(activated_);
  return all;
}

QCoro::Task<> FileRemoteConfigClient::setDefaults(RemoteConfigValues defaults) {
  QJsonObject object;
  for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
    // asString() throws for bytes that are not UTF-8, before anything is written.
    object.insert(it.key(), it.value().asString());
  }
  // The file is written before the in-memory defaults change, so a failed write leaves those
  // defaults as they were.
  writePrivateFile(defaultsFile_, QJsonDocument(object).toJson(QJsonDocument::Compact));
  defaults_ = std::move(defaults);
  co_return;
}

}  // namespace kestrix::platform
