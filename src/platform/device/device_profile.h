#pragma once

#include <QJsonObject>
#include <QMarginsF>
#include <QString>

namespace kestrix::platform {

// The simulated phone the Linux device services describe, read from a JSON object. Each
// key is optional; a missing one keeps the default below. The whole object stays in
// `json`, so services added later read their own keys from it (jailbreak answer, URL
// schemes, permission answers, Wi-Fi facts, ...).
//
//   {"modelId": "iPhone15,2", "deviceName": "iPhone", "systemName": "iOS",
//    "osVersion": "17.5.1", "model": "iPhone", "isPhysicalDevice": true,
//    "appName": "Kestrix", "packageName": "app.kestrix.antispy",
//    "appVersion": "1.0.0", "buildNumber": "1",
//    "safeAreaInsets": {"top": 59, "left": 0, "bottom": 34, "right": 0}}
//
// "safeAreaInsets" are the parts of the portrait screen that the status bar, the camera
// housing and the home indicator cover, in logical pixels; each of its keys is optional.
struct DeviceProfile {
  QString modelId = QStringLiteral("iPhone15,2");  // the hardware model identifier
  QString deviceName = QStringLiteral("iPhone");
  QString systemName = QStringLiteral("iOS");
  QString osVersion = QStringLiteral("17.5.1");
  QString model = QStringLiteral("iPhone");
  bool isPhysicalDevice = true;
  QMarginsF safeAreaInsets{0, 59, 0, 34};
  // The installed application; the defaults are the build's.
  QString appName;
  QString packageName;
  QString appVersion;
  QString buildNumber;
  QJsonObject json;

  DeviceProfile();

  // Throws DeviceProfileError naming the key when one of the keys above holds a value of
  // another type, an "osVersion" that is not a version (numbers separated by dots), or an
  // "appVersion" (which the App sends in a request header) with a control character (a line
  // break, NUL, ...).
  static DeviceProfile fromJson(const QJsonObject& json);
  // Reads the profile file. Throws std::runtime_error when it cannot be read or is not a
  // JSON object, std::invalid_argument as fromJson().
  static DeviceProfile load(const QString& path);
};

}  // namespace kestrix::platform
