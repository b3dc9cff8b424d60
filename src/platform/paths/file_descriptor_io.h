#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// Throws std::system_error for `error` (an errno value) with the text "<what> <path>".
[[noreturn]] void throwFileError(int error, const QString& what, const QString& path);

// Writes all of `data` to `fd`, going on after interruptions; a failure throws
// "Cannot write <path>".
void writeAll(int fd, const QByteArray& data, const QString& path);

// Flushes the entries of `directory` (a rename or a new file in it) to the disk. Returns false,
// with errno set, when the directory cannot be opened or flushed.
bool syncDirectory(const QString& directory);

}  // namespace kestrix::platform
