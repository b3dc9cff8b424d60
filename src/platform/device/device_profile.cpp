/*
 * Builds a DeviceProfile from a JSON object. The constructor takes the app name, version and build
 * number from the build settings, and the other fields keep their declared defaults. fromJson()
 * then overwrites a field only where its key is present, through small readers that check the
 * value's type and throw DeviceProfileError naming the key. load() reads a file into an object and
 * passes it on. The whole object is kept as well.
 */
#include "platform/device/device_profile.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "platform/device/device_build_settings.h"
#include "platform/device/device_profile_error.h"
#include "platform/paths/json_object_file.h"

namespace kestrix::platform {
namespace {

// An absent key leaves target unchanged, so the default survives; a present key of another type,
// JSON null included, throws.
void readText(const QJsonObject& json, const char* key, QString& target) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return;
  if (!value.isString()) throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not a text"));
  target = value.toString();
}

// A value the App sends in a request header: a line break, NUL or other control character
// would break the request apart.
void readHeaderText(const QJsonObject& json, const char* key, QString& target) {
  readText(json, key, target);
  // Other_Control covers the C0 and C1 control characters: "1.0\n" throws, while "1.0 beta" passes
  // because a space is not a control character.
  if (std::any_of(target.cbegin(), target.cend(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
    throw DeviceProfileError(QLatin1String(key),
                             QStringLiteral("holds a line break, NUL or other control character, which the request "
                                            "header that carries it cannot"));
  }
}

// A phone always reports its OS version: numbers separated by dots.
void readVersion(const QJsonObject& json, const char* key, QString& target) {
  // Static, so the pattern is compiled once. "17.5.1" and "17" match; "17.", ".5", "v17" and an
  // empty string do not.
  static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
  readText(json, key, target);
  // The check runs even when the key is absent, so it tests the default "17.5.1", which passes.
  if (!version.match(target).hasMatch()) {
    throw DeviceProfileError(QLatin1String(key),
                             QStringLiteral("is not a version (numbers separated by dots, as \"17.5.1\")"));
  }
}

void readBool(const QJsonObject& json, const char* key, bool& target) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return;
  if (!value.isBool()) throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not true or false"));
  target = value.toBool();
}

void readInsets(const QJsonObject& json, const char* key, QMarginsF& target) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return;
  if (!value.isObject()) throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not an object"));
  const QJsonObject sides = value.toObject();
  // Returns the current side when a key is missing: {"top": 47} changes only top and keeps the
  // default left 0, right 0 and bottom 34.
  auto side = [&](const char* name, qreal current) {
    const QJsonValue number = sides.value(QLatin1String(name));
    if (number.isUndefined()) return current;
    if (!number.isDouble() || number.toDouble() < 0) {
      throw DeviceProfileError(
          QLatin1String(key), QStringLiteral("has a \"%1\" that is not a number of 0 or more").arg(QLatin1String(name)));
    }
    return number.toDouble();
  };
  // QMarginsF takes left, top, right, bottom, the order of these calls.
  target = QMarginsF(side("left", target.left()), side("top", target.top()), side("right", target.right()),
                     side("bottom", target.bottom()));
}

}  // namespace

// Only the app fields come from the build here; the device fields take their member defaults.
DeviceProfile::DeviceProfile()
    : appName(QString::fromUtf8(build_settings::appName)),
      appVersion(QString::fromUtf8(build_settings::appVersion)),
      buildNumber(QString::fromUtf8(build_settings::buildNumber)) {}

DeviceProfile DeviceProfile::fromJson(const QJsonObject& json) {
  DeviceProfile profile;
  readText(json, "modelId", profile.modelId);
  readText(json, "deviceName", profile.deviceName);
  readText(json, "systemName", profile.systemName);
  readVersion(json, "osVersion", profile.osVersion);
  readText(json, "model", profile.model);
  readBool(json, "isPhysicalDevice", profile.isPhysicalDevice);
  readInsets(json, "safeAreaInsets", profile.safeAreaInsets);
  readText(json, "appName", profile.appName);
  readText(json, "packageName", profile.packageName);
  // appVersion is the only field checked for control characters.
  readHeaderText(json, "appVersion", profile.appVersion);
  readText(json, "buildNumber", profile.buildNumber);
  // Keeps every key, both the ones read above and any others.
  profile.json = json;
  return profile;
}

DeviceProfile DeviceProfile::load(const QString& path) {
  const std::optional<QJsonObject> read = readJsonObjectFile(path, QStringLiteral("the device profile"));
  // readJsonObjectFile() answers nullopt when the file cannot be used; the message names the path.
  if (!read) throw std::runtime_error("Cannot read the device profile " + path.toStdString());
  return fromJson(*read);
}

}  // namespace kestrix::platform
