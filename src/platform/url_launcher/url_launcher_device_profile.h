#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>

namespace kestrix::platform {

// The simulated device behind SimulatedUrlLauncher: the URL schemes its installed apps
// handle (lower case, without a colon). http and https are always handled, by the browser.
struct UrlLauncherDeviceProfile {
  QSet<QString> installedSchemes;

  // Reads "installedUrlSchemes", an array of scheme names (e.g. ["whatsapp", "mailto"],
  // compared without regard to case); the profile's other keys belong to other services.
  // Throws std::invalid_argument naming the key when it is not an array of scheme names.
  static UrlLauncherDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
