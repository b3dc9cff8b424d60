#pragma once

#include <QString>

namespace kestrix::platform {

// A runtime permission the App asks the device for.
enum class Permission {
  // App Tracking Transparency: tracking across other companies' apps and websites.
  appTrackingTransparency,
};

// The permission's name on the permissions channel ("appTrackingTransparency").
QString permissionName(Permission permission);

}  // namespace kestrix::platform
