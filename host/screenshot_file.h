#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace kestrix::host {

// Opens the file the `screenshot` command writes, empty and with mode 0600 whatever the
// umask: a bare name (no slash) in the data directory, any other name only as an absolute
// path. A symbolic link at the target is never followed; a name in (or in a folder that
// leads into) /proc, /sys or /dev and anything but a regular file are refused. A refused
// name throws std::invalid_argument saying why; a file that cannot be opened throws
// std::system_error.
std::unique_ptr<QFile> openScreenshotFile(const QString& dataDirectory, const QString& requested);

}  // namespace kestrix::host
