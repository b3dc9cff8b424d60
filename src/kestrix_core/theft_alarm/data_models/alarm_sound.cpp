/*
 * Reads and writes an alarm sound as a JSON object with two string keys, assetPath and title.
 */
#include "kestrix_core/theft_alarm/data_models/alarm_sound.h"

#include "kestrix_core/common/type_exception.h"

namespace kestrix::core {
namespace {

QString requiredString(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  // A missing key yields an undefined value, which fails this check just as a number would.
  if (!value.isString()) throw TypeException(QStringLiteral("AlarmSound: \"%1\" is not a string").arg(key));
  return value.toString();
}

}  // namespace

AlarmSound AlarmSound::fromJson(const QJsonObject& json) {
  return {requiredString(json, QStringLiteral("assetPath")), requiredString(json, QStringLiteral("title"))};
}

QJsonObject AlarmSound::toJson() const {
  return {{QStringLiteral("assetPath"), assetPath}, {QStringLiteral("title"), title}};
}

}  // namespace kestrix::core
