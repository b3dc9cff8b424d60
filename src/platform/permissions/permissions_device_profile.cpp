/*
 * Parses the permission part of a device profile from JSON into one Setting per permission. Each
 * problem is reported as a DeviceProfileError naming the permission's key. fromJson() walks the
 * permissions except notification and hands each key that is present to setting(). setting() takes
 * either a bare answer name or an object of status and answer, and status() parses each name.
 */
#include "platform/permissions/permissions_device_profile.h"

#include <QStringList>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

// The statuses that may stand in `field` ("status" or "answer": a prompt always ends with
// an answer, never notDetermined); throws naming the key and the field for any other value.
PermissionStatus status(const QJsonValue& value, const QString& key, QLatin1String field) {
  // The field decides the rule. For "answer", notDetermined is refused, and the error then lists
  // six names instead of seven.
  const bool answer = field == QLatin1String("answer");
  const auto parsed = value.isString() ? parsePermissionStatus(value.toString()) : std::nullopt;
  if (parsed && !(answer && parsed == PermissionStatus::notDetermined)) return *parsed;
  // The error lists the accepted names. For an answer these are denied, granted, restricted,
  // limited, permanentlyDenied, provisional.
  QStringList names;
  for (const PermissionStatus candidate : kAllPermissionStatuses) {
    if (!answer || candidate != PermissionStatus::notDetermined) names << permissionStatusName(candidate);
  }
  throw DeviceProfileError(key, QStringLiteral("has %1 \"%2\" that is not one of %3")
                                    .arg(answer ? QLatin1String("an") : QLatin1String("a"), field,
                                         names.join(QStringLiteral(", "))));
}

PermissionsDeviceProfile::Setting setting(const QJsonValue& value, const QString& key) {
  PermissionsDeviceProfile::Setting setting;
  // A bare string sets only the answer. The status stays notDetermined, so the App's first request
  // prompts.
  if (value.isString()) {
    setting.promptAnswer = status(value, key, QLatin1String("answer"));
    return setting;
  }
  if (!value.isObject()) throw DeviceProfileError(key, QStringLiteral("is not an answer's name or an object"));
  const QJsonObject object = value.toObject();
  // Fields left out keep Setting's defaults (notDetermined status, denied answer), so an empty
  // object behaves like no key at all.
  for (auto field = object.begin(); field != object.end(); ++field) {
    if (field.key() == QLatin1String("status")) {
      setting.status = status(field.value(), key, QLatin1String("status"));
    } else if (field.key() == QLatin1String("answer")) {
      setting.promptAnswer = status(field.value(), key, QLatin1String("answer"));
    } else {
      throw DeviceProfileError(key, QStringLiteral("holds a key other than \"status\" and \"answer\""));
    }
  }
  return setting;
}

}  // namespace

PermissionsDeviceProfile PermissionsDeviceProfile::fromJson(const QJsonObject& json) {
  PermissionsDeviceProfile profile;
  for (const Permission permission : kAllPermissions) {
    // A "notification" key is ignored here, so settingFor() gives notification the default
    // Setting.
    if (permission == Permission::notification) continue;
    const QString key = permissionName(permission);
    if (json.contains(key)) profile.settings[permission] = setting(json.value(key), key);
  }
  return profile;
}

}  // namespace kestrix::platform
