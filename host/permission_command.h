#pragma once

#include <QJsonValue>
#include <QString>

namespace kestrix::platform {
class SimulatedPermissions;
}

namespace kestrix::host {

// The control command "permission": "<permission> <status>" changes that permission's answer
// as the user does in the system settings (the App sees it on its next status query); without
// an argument nothing changes. Either way it answers every permission's status
// ({"appTrackingTransparency": "granted", "camera": "notDetermined", ...}). Throws
// std::invalid_argument, listing the names it takes, for an unknown permission or status.
QJsonValue permissionCommand(platform::SimulatedPermissions& permissions, const QString& argument);

}  // namespace kestrix::host
