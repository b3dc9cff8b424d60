/*
 * Converts the geo service's JSON object to UserInfo and back, checking the type of each key on
 * reading.
 */
#include "kestrix_core/device/user_info.h"

#include "kestrix_core/common/type_exception.h"

namespace kestrix::core {
namespace {

// A missing key yields an undefined QJsonValue, which is not a string, so an absent key and a
// wrong type throw the same TypeException.
QString text(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (!value.isString()) {
    throw TypeException(QStringLiteral("UserInfo: \"%1\" is not a text").arg(QLatin1String(key)));
  }
  return value.toString();
}

double number(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QLatin1String(key));
  // QJsonValue keeps every JSON number as a double, so an integer coordinate such as 40 passes and
  // reads as 40.0.
  if (!value.isDouble()) {
    throw TypeException(QStringLiteral("UserInfo: \"%1\" is not a number").arg(QLatin1String(key)));
  }
  return value.toDouble();
}

}  // namespace

UserInfo UserInfo::fromJson(const QJsonObject& json) {
  // Keys are read in this fixed order, so the first missing or mistyped key is the one the
  // exception names.
  UserInfo info;
  info.country = text(json, "country");
  info.countryCode = text(json, "country_code");
  info.city = text(json, "city");
  info.ip = text(json, "ip");
  info.latitude = number(json, "latitude");
  info.longitude = number(json, "longitude");
  return info;
}

QJsonObject UserInfo::toJson() const {
  // Writes the same six keys that fromJson requires, so the output reads back into an equal
  // UserInfo.
  return {
      {QStringLiteral("country"), country},
      {QStringLiteral("country_code"), countryCode},
      {QStringLiteral("city"), city},
      {QStringLiteral("ip"), ip},
      {QStringLiteral("latitude"), latitude},
      {QStringLiteral("longitude"), longitude},
  };
}

}  // namespace kestrix::core
