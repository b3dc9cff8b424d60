#pragma once

#include <QString>

namespace kestrix::platform {

// A runtime permission the App asks the device for.
enum class Permission {
  // App Tracking Transparency: tracking across other companies' apps and websites.
  appTrackingTransparency,
};

// Every permission, in declaration order.
inline constexpr Permission kAllPermissions[] = {Permission::appTrackingTransparency};

// The permission's name on the permissions channel ("appTrackingTransparency").
QString permissionName(Permission permission);

}  // namespace kestrix::platform
