#pragma once

#include <QString>

namespace kestrix::host {

// Where the `screenshot` command writes: a relative name goes under the data directory; an
// absolute one is taken as the user names it, unless it is (or lies in) a device, process or
// system file, or names something other than a regular file. A refused name throws
// std::invalid_argument saying why.
QString screenshotPath(const QString& dataDirectory, const QString& requested);

}  // namespace kestrix::host
