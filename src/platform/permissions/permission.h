#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// A runtime permission the App asks the device for.
enum class Permission {
  // App Tracking Transparency: tracking across other companies' apps and websites.
  appTrackingTransparency,
  camera,
  // The device's location while the App is in use (on the phone it also unlocks the Wi-Fi
  // network's name).
  location,
  // Connections to devices on the local network.
  localNetwork,
  notification,
};

// Every permission, in declaration order.
inline constexpr Permission kAllPermissions[] = {Permission::appTrackingTransparency, Permission::camera,
                                                 Permission::location, Permission::localNetwork,
                                                 Permission::notification};

// The permission's name on the permissions channel: "appTrackingTransparency", "camera",
// "location", "localNetwork", "notification".
QString permissionName(Permission permission);
// The permission of one of those names; nullopt for any other text.
std::optional<Permission> parsePermission(const QString& name);

}  // namespace kestrix::platform
