/*
 * Reads the device profile's latest-OS-version entries on top of built-in defaults and writes them
 * back as JSON. fromJson starts from the defaults, so a profile entry replaces or removes one
 * article's file and leaves the others as they are. toJson writes each missing file back as null.
 */
#include "latest_ios_versions.h"

#include "platform/device/device_profile_error.h"

namespace kestrix::host {

LatestIosVersions LatestIosVersions::fromJson(const QJsonObject& profile) {
  LatestIosVersions versions;
  versions.files = {{QStringLiteral("HT212788"), QStringLiteral("15.8.3")},
                    {QStringLiteral("HT213407"), QStringLiteral("16.7.10")},
                    {QStringLiteral("HT213781"), QStringLiteral("17.5.1")}};
  const QString key = QStringLiteral("latestIosVersions");
  const QJsonValue value = profile.value(key);
  // A profile without the key keeps the three defaults.
  if (value.isUndefined()) return versions;
  const auto unusable = [&key] {
    return platform::DeviceProfileError(key, QStringLiteral("is not an object of support articles and their "
                                                            "version texts or null (as {\"HT213781\": \"18.1\"})"));
  };
  if (!value.isObject()) throw unusable();
  const QJsonObject files = value.toObject();
  for (auto it = files.begin(); it != files.end(); ++it) {
    // insert replaces a default for the same article, so {"HT212788": null} leaves HT212788
    // without a file while the other two defaults stay.
    if (it.value().isNull()) {
      versions.files.insert(it.key(), std::nullopt);
    } else if (it.value().isString()) {
      versions.files.insert(it.key(), it.value().toString());
    } else {
      throw unusable();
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
