#pragma once

#include <QJsonObject>
#include <QString>

namespace kestrix::host {

// The simulated phone's profile: one JSON object whose keys the device services read
// (model, OS version, tracking and permission answers, push settings, ...). A missing path
// gives an empty profile (every service's defaults); an unreadable or malformed file throws
// std::runtime_error naming it.
QJsonObject readDeviceProfile(const QString& path);

}  // namespace kestrix::host
