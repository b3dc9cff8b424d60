#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::platform {

// The most a JSON object file may hold: far above any the App or the host keeps or is given.
inline constexpr qint64 kLargestJsonObjectFile = 8 * 1024 * 1024;

// The JSON object in the file at `path`; nullopt when there is no such file. Throws
// std::runtime_error naming `what` ("the device profile") and the path when the file
// is a folder, cannot be read, holds more than kLargestJsonObjectFile (only that much and a
// byte are read: a device that never ends, such as /dev/zero, is refused at once), is not
// valid JSON (saying where: line and column) or holds no JSON object (an array, or a single
// value such as null). A pipe is read until its writer closes it.
std::optional<QJsonObject> readJsonObjectFile(const QString& path, const QString& what);

}  // namespace kestrix::platform
