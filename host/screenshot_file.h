#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace kestrix::host {

// Opens the file the `screenshot` command writes, empty and with mode 0600 whatever the
// umask. A bare name (no slash) lands in the data directory; any other name must be an
// absolute path. In the data directory or a folder in it, however the path names it, the
// name must end in ".png" and makes a new file or replaces a PNG file (one that starts with
// the PNG signature, an earlier screenshot), so no other file the host or the App keeps
// there can be replaced; elsewhere it may replace any regular file. A symbolic
// link at the target is never followed; a name in (or in a folder that leads into) /proc,
// /sys or /dev and anything but a regular file are refused. A refused name throws
// std::invalid_argument saying why; a file that cannot be opened throws std::system_error.
std::unique_ptr<QFile> openScreenshotFile(const QString& dataDirectory, const QString& requested);

}  // namespace kestrix::host
