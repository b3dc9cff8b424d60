#pragma once

#include <QString>

namespace kestrix::platform {

// Makes `path` a directory that only its owner can use: creates it (and missing parents)
// with mode 0700, or sets an existing one to 0700 when its mode is anything else.
// Refuses, with std::system_error, a path that is a symbolic link, not a directory, or
// owned by another user.
void ensurePrivateDirectory(const QString& path);

}  // namespace kestrix::platform
