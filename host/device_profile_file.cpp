#include "device_profile_file.h"

namespace kestrix::host {
namespace {

// Every top-level key a device service of the host reads; a service that reads a new key
// adds it here.
QStringList sorted(QStringList keys) {
  keys.sort();
  return keys;
}

const QStringList kKnownKeys = sorted({
    // the phone itself
    "modelId", "deviceName", "systemName", "osVersion", "model", "isPhysicalDevice", "appName", "packageName",
    "appVersion", "buildNumber", "safeAreaInsets", "keychain",
    // permissions, push and tracking
    "appTrackingTransparency", "camera", "location", "localNetwork", "notificationStatus",
    "notificationPromptAnswer", "pushServiceAvailable", "pushToken", "initialPushAction", "trackingStatus",
    "promptAnswer", "advertisingIdentifier", "productIdentifier", "machineIdPath",
    // apps, network and device check
    "installedUrlSchemes", "connection", "wifiIPv4", "wifiName", "wifiNetwork", "jailbroken", "latestIosVersions",
    // sound and motion
    "speaker", "systemVolume", "gyroscope",
    "adBlockerExtensionEnabled",
    // media hardware
    "cameras",
    // outside services
    "attributionConversionData"});

}  // namespace

const QStringList& knownDeviceProfileKeys() { return kKnownKeys; }

QStringList unknownDeviceProfileKeys(const QJsonObject& profile) {
  QStringList unknown;
  for (const QString& key : profile.keys()) {
    if (!kKnownKeys.contains(key)) unknown << key;
  }
  return unknown;
}

}  // namespace kestrix::host
