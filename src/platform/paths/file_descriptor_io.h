#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// Throws std::system_error for `error` (an errno value) with the text "<what> <path>".
[[noreturn]] void throwFileError(int error, const QString& what, const QString& path);

// Writes all of `data` to `fd`, going on after interruptions; a failure throws
// "Cannot write <path>".
void writeAll(int fd, const QByteArray& data, const QString& path);

}  // namespace kestrix::platform
