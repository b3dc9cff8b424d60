/*
 * Converts statuses to and from their channel names through the single table kNames. Both
 * directions search it linearly, so a name listed there works both ways.
 */
#include "platform/permissions/permission_status.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

// Seven entries, one per enumerator. A status left out would get an empty name from
// permissionStatusName() and could never be parsed.
constexpr std::array<std::pair<PermissionStatus, const char*>, 7> kNames{{
    {PermissionStatus::denied, "denied"},
    {PermissionStatus::granted, "granted"},
    {PermissionStatus::restricted, "restricted"},
    {PermissionStatus::limited, "limited"},
    {PermissionStatus::permanentlyDenied, "permanentlyDenied"},
    {PermissionStatus::provisional, "provisional"},
    {PermissionStatus::notDetermined, "notDetermined"},
}};

}  // namespace

QString permissionStatusName(PermissionStatus status) {
  for (const auto& [candidate, name] : kNames) {
    if (candidate == status) return QString::fromLatin1(name);
  }
  return {};
}

std::optional<PermissionStatus> parsePermissionStatus(const QString& name) {
  for (const auto& [status, candidate] : kNames) {
    if (name == QLatin1String(candidate)) return status;
  }
  return std::nullopt;
}

}  // namespace kestrix::platform
