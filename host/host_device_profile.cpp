/*
 * Builds the host's device profile by handing one JSON object to each service's own reader, then
 * checks the two keys that no such reader covers. read() loads the file and rewraps a
 * DeviceProfileError from any reader into one runtime_error naming the file. An empty path reads
 * an empty object, so every reader falls back to its defaults.
 */
#include "host_device_profile.h"

#include <stdexcept>

#include "push_actions.h"
#include "platform/analytics_vendors/attribution_device_profile.h"
#include "platform/device/device_profile_error.h"
#include "platform/paths/json_object_file.h"

namespace kestrix::host {
namespace {

// The host's keychain: "locked" is the one value the key takes.
bool readLockedKeychain(const QJsonObject& profile) {
  const QJsonValue value = profile.value(QLatin1String("keychain"));
  // An absent key means an unlocked keychain; any other value, true or "unlocked" included, is
  // refused.
  if (value.isUndefined()) return false;
  if (value != QLatin1String("locked")) {
    throw platform::DeviceProfileError(QStringLiteral("keychain"), QStringLiteral("is not \"locked\""));
  }
  return true;
}

// The App acts on its own push actions only: a launching message with any other would
// show nothing.
void requireKnownInitialPushAction(const QJsonObject& profile) {
  const QJsonValue action = profile.value(QLatin1String("initialPushAction"));
  const QStringList known = knownPushActions();
  if (!action.isString() || known.contains(action.toString())) return;  // absent, or a type PushDeviceProfile names
  throw platform::DeviceProfileError(QStringLiteral("initialPushAction"),
                                     QStringLiteral("is not one of the App's push actions: ") +
                                         known.join(QStringLiteral(", ")));
}

HostDeviceProfile fromJson(const QJsonObject& json) {
  HostDeviceProfile profile{
      .device = platform::DeviceProfile::fromJson(json),
      .push = platform::PushDeviceProfile::fromJson(json),
      .permissions = platform::PermissionsDeviceProfile::fromJson(json),
      .tracking = tessaly::TrackingDeviceProfile::fromJson(json),
      .wifi = SimulatedWifi::choiceIn(json),
      .connectivity = platform::ConnectivityDeviceProfile::fromJson(json),
      .urlLauncher = platform::UrlLauncherDeviceProfile::fromJson(json),
      .audioPlayer = platform::AudioPlayerDeviceProfile::fromJson(json),
      .systemVolume = platform::SystemVolumeDeviceProfile::fromJson(json),
      .gyroscope = platform::GyroscopeDeviceProfile::fromJson(json),
      .jailbreak = platform::JailbreakDeviceProfile::fromJson(json),
      .latestIosVersions = LatestIosVersions::fromJson(json),
      .adBlocker = platform::AdBlockerDeviceProfile::fromJson(json),
      .camera = platform::CameraDeviceProfile::fromJson(json),
      .lockedKeychain = readLockedKeychain(json),
  };
  // Runs only after every reader in the initializer has accepted the object, which are called in
  // the order written, so the first reader that throws decides the error.
  requireKnownInitialPushAction(json);
  // The App's attribution service reads its answer from the installed profile itself.
  platform::AttributionDeviceProfile::fromJson(json);
  return profile;
}

}  // namespace

HostDeviceProfile HostDeviceProfile::read(const QString& path) {
  if (path.isEmpty()) return fromJson({});
  const std::optional<QJsonObject> json = platform::readJsonObjectFile(path, QStringLiteral("the device profile"));
  // A missing file is an error, unlike an empty path.
  if (!json) throw std::runtime_error("The device profile " + path.toStdString() + " does not exist");
  try {
    return fromJson(*json);
  } catch (const platform::DeviceProfileError& unusable) {
    throw std::runtime_error("The device profile " + path.toStdString() + ": " + unusable.what());
  }
}

}  // namespace kestrix::host
