#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// The answer to a runtime-permission request.
enum class PermissionStatus { denied, granted, restricted, limited, permanentlyDenied, provisional };

// "denied", "granted", "restricted", "limited", "permanentlyDenied", "provisional".
QString permissionStatusName(PermissionStatus status);
// The status of one of those names; nullopt for any other text.
std::optional<PermissionStatus> parsePermissionStatus(const QString& name);

}  // namespace kestrix::platform
