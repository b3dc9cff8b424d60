#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// A runtime permission's status. `notDetermined`: the user has not been asked yet (a request
// shows the system prompt); a request always ends in one of the other statuses.
enum class PermissionStatus { denied, granted, restricted, limited, permanentlyDenied, provisional, notDetermined };

// Every status, in declaration order.
inline constexpr PermissionStatus kAllPermissionStatuses[] = {
    PermissionStatus::denied,      PermissionStatus::granted,           PermissionStatus::restricted,
    PermissionStatus::limited,     PermissionStatus::permanentlyDenied, PermissionStatus::provisional,
    PermissionStatus::notDetermined};

// "denied", "granted", "restricted", "limited", "permanentlyDenied", "provisional",
// "notDetermined".
QString permissionStatusName(PermissionStatus status);
// The status of one of those names; nullopt for any other text.
std::optional<PermissionStatus> parsePermissionStatus(const QString& name);

}  // namespace kestrix::platform
