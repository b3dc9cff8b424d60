#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// Writes `data` to `path` with mode 0600, whatever the umask. The file is replaced
// atomically: readers see the old content or the new, never a mix, also after a crash.
// Throws std::system_error when the file cannot be written.
void writePrivateFile(const QString& path, const QByteArray& data);

// Appends `data` to `path`, creating the file with mode 0600 when it is missing and
// narrowing an existing one that others may read (left by an older build) to 0600. The data
// is written whole or not at all: a write that fails part-way (a full disk) is cut off again,
// so the file ends where it ended before. The cut assumes no other writer appends to the
// file meanwhile: each file appended to here is written from the UI thread only.
// Throws std::system_error when the file cannot be opened or written.
void appendToPrivateFile(const QString& path, const QByteArray& data);

}  // namespace kestrix::platform
