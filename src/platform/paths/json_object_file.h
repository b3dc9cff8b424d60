#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::platform {

// The JSON object in the file at `path`; nullopt when there is no such file. Throws
// std::runtime_error naming `what` ("the device profile") and the path when the file
// is a folder, cannot be read, is not valid JSON (saying where: line and column) or holds no
// JSON object (an array, or a single value such as null).
std::optional<QJsonObject> readJsonObjectFile(const QString& path, const QString& what);

}  // namespace kestrix::platform
