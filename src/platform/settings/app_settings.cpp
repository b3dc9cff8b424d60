/*
 * Keeps run-time setting overrides in one process-wide hash, filled from a JSON settings file or
 * by set(), and answers each lookup from it with the caller's build value as the default.
 */
#include "platform/settings/app_settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "platform/paths/json_object_file.h"

namespace kestrix::platform {

QHash<QString, QString>& AppSettings::overrides() {
  // A function-local static is created on first use, so even callers from other static
  // initializers find it.
  static QHash<QString, QString> values;
  return values;
}

void AppSettings::loadFile(const QString& path) {
  const std::optional<QJsonObject> read = readJsonObjectFile(path, QStringLiteral("the settings file"));
  if (!read) throw std::runtime_error("The settings file " + path.toStdString() + " does not exist");
  const QJsonObject& object = *read;
  for (auto it = object.begin(); it != object.end(); ++it) {
    // Entries checked before the bad one stay inserted when this throws, and a key already present
    // is replaced.
    if (!it.value().isString()) {
      throw std::runtime_error("The setting " + it.key().toStdString() + " in " + path.toStdString() +
                               " is not a text");
    }
    overrides().insert(it.key(), it.value().toString());
  }
}

void AppSettings::set(const QString& key, const QString& value) { overrides().insert(key, value); }

void AppSettings::clear() { overrides().clear(); }

QString AppSettings::value(const QString& key, const QString& buildValue) {
  return overrides().value(key, buildValue);
}

bool AppSettings::isOverridden(const QString& key) { return overrides().contains(key); }

}  // namespace kestrix::platform
