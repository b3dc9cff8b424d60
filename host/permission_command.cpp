/*
 * Runs the control command "permission". The argument is split into words: two words change one
 * permission, none leaves every status as it is, and any other count is refused. Then every
 * permission's current status is read back into a JSON object keyed by name. An unknown name
 * throws with the list of names that are accepted.
 */
#include "permission_command.h"

#include <QJsonObject>
#include <QStringList>
#include <stdexcept>

#include "platform/logging/capped_for_log.h"
#include "platform/permissions/simulated_permissions.h"

namespace kestrix::host {
namespace {

// Builds, for example, "Unknown status 'x'. Known: " followed by every known name, joined by
// commas. The given name is capped for the log.
[[noreturn]] void unknown(const char* what, const QString& given, const QStringList& known) {
  throw std::invalid_argument(QStringLiteral("Unknown %1 '%2'. Known: %3")
                                  .arg(QLatin1String(what), platform::cappedForLog(given),
                                       known.join(QStringLiteral(", ")))
                                  .toStdString());
}

platform::Permission permissionNamed(const QString& name) {
  if (const auto permission = platform::parsePermission(name)) return *permission;
  QStringList known;
  for (const platform::Permission permission : platform::kAllPermissions) known << platform::permissionName(permission);
  // The list of known names is built only on failure, in the order of kAllPermissions.
  unknown("permission", name, known);
}

platform::PermissionStatus statusNamed(const QString& name) {
  if (const auto status = platform::parsePermissionStatus(name)) return *status;
  QStringList known;
  for (const platform::PermissionStatus status : platform::kAllPermissionStatuses) known << platform::permissionStatusName(status);
  unknown("status", name, known);
}

}  // namespace

QJsonValue permissionCommand(platform::SimulatedPermissions& permissions, const QString& argument) {
  // Empty parts are skipped, so extra spaces still give two words: "camera  granted" splits into
  // "camera" and "granted".
  const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() == 2) {
    // change runs only after both names parse, so an unknown status changes nothing.
    permissions.permission(permissionNamed(words[0])).change(statusNamed(words[1]));
  } else if (!words.isEmpty()) {
    throw std::invalid_argument("Name a permission and its status");
  }
  QJsonObject statuses;
  // Each status is read after any change, so the answer shows the new one.
  for (const platform::Permission permission : platform::kAllPermissions) {
    statuses.insert(platform::permissionName(permission),
                    platform::permissionStatusName(permissions.permission(permission).status()));
  }
  return statuses;
}

}  // namespace kestrix::host
