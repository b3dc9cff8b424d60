#pragma once

#include <QJsonObject>
#include <QStringList>

namespace kestrix::host {

// Every top-level key a device service of the host reads, sorted.
const QStringList& knownDeviceProfileKeys();

// The keys of `profile` that no device service reads (a misspelt key would otherwise be
// dropped without a word), sorted.
QStringList unknownDeviceProfileKeys(const QJsonObject& profile);

}  // namespace kestrix::host
