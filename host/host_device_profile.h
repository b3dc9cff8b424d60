#pragma once

#include <QString>

#include "latest_ios_versions.h"
#include "simulated_wifi.h"
#include "platform/ad_blocker/ad_blocker_device_profile.h"
#include "platform/audio_player/audio_player_device_profile.h"
#include "platform/camera/camera_device_profile.h"
#include "platform/connectivity/connectivity_device_profile.h"
#include "platform/device/device_profile.h"
#include "platform/gyroscope/gyroscope_device_profile.h"
#include "platform/jailbreak/jailbreak_device_profile.h"
#include "platform/permissions/permissions_device_profile.h"
#include "platform/push/push_device_profile.h"
#include "platform/system_volume/system_volume_device_profile.h"
#include "platform/url_launcher/url_launcher_device_profile.h"
#include "tessaly/tracking_device_profile.h"

namespace kestrix::host {

// The simulated phone's profile (--device-profile) as every device service of the host reads
// it, each part by that service's own reader. It is read whole before the host touches
// anything, so a profile that one service cannot use stops the start with the data directory
// as it was.
struct HostDeviceProfile {
  // The device facts; `device.json` is the whole profile.
  platform::DeviceProfile device;
  platform::PushDeviceProfile push;
  platform::PermissionsDeviceProfile permissions;
  tessaly::TrackingDeviceProfile tracking;
  SimulatedWifi::Choice wifi;
  // The phone's connection and Wi-Fi facts; without a "wifiIPv4" the address is the Wi-Fi
  // network's own, set once it is joined.
  platform::ConnectivityDeviceProfile connectivity;
  platform::UrlLauncherDeviceProfile urlLauncher;
  platform::AudioPlayerDeviceProfile audioPlayer;
  platform::SystemVolumeDeviceProfile systemVolume;
  platform::GyroscopeDeviceProfile gyroscope;
  platform::JailbreakDeviceProfile jailbreak;
  LatestIosVersions latestIosVersions;
  platform::AdBlockerDeviceProfile adBlocker;
  platform::CameraDeviceProfile camera;
  // "keychain": "locked": a keychain that refuses every request.
  bool lockedKeychain = false;

  // Reads the profile file; an empty path gives every service's defaults. Throws
  // std::runtime_error with one line naming the file and why: it does not exist, cannot be
  // read, is not valid JSON (and where) or not one JSON object, or the key of a value that
  // the service reading it cannot use (platform::DeviceProfileError) and why.
  static HostDeviceProfile read(const QString& path);
};

}  // namespace kestrix::host
