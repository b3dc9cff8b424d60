#include "latest_ios_versions.h"

#include <stdexcept>

namespace kestrix::host {

LatestIosVersions LatestIosVersions::fromJson(const QJsonObject& profile) {
  LatestIosVersions versions;
  versions.files = {{QStringLiteral("HT212788"), QStringLiteral("15.8.3")},
                    {QStringLiteral("HT213407"), QStringLiteral("16.7.10")},
                    {QStringLiteral("HT213781"), QStringLiteral("17.5.1")}};
  const QJsonValue value = profile.value(QStringLiteral("latestIosVersions"));
  if (value.isUndefined()) return versions;
  if (!value.isObject()) throw std::invalid_argument("\"latestIosVersions\" is an object");
  const QJsonObject files = value.toObject();
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it.value().isNull()) {
      versions.files.insert(it.key(), std::nullopt);
    } else if (it.value().isString()) {
      versions.files.insert(it.key(), it.value().toString());
    } else {
      throw std::invalid_argument("\"latestIosVersions\" holds a version text or null for each article");
    }
  }
  return versions;
}

QJsonObject LatestIosVersions::toJson() const {
  QJsonObject json;
  for (auto it = files.begin(); it != files.end(); ++it) {
    json.insert(it.key(), it.value() ? QJsonValue(*it.value()) : QJsonValue(QJsonValue::Null));
  }
  return json;
}

}  // namespace kestrix::host
