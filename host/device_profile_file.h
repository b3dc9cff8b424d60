#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kestrix::host {

// The simulated phone's profile: one JSON object whose keys the device services read
// (model, OS version, tracking and permission answers, push settings, ...). A missing path
// gives an empty profile (every service's defaults); an unreadable or malformed file throws
// std::runtime_error naming it.
QJsonObject readDeviceProfile(const QString& path);

// Every top-level key a device service of the host reads, sorted.
const QStringList& knownDeviceProfileKeys();

// The keys of `profile` that no device service reads (a misspelt key would otherwise be
// dropped without a word), sorted.
QStringList unknownDeviceProfileKeys(const QJsonObject& profile);

}  // namespace kestrix::host
