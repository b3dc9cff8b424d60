#pragma once

#include <QString>
#include <sys/types.h>

namespace kestrix::host {

// What a file of this mode (as lstat gives it) is, for a message: "a regular file", "a
// directory", "a symbolic link", "a named pipe", "a socket", "a device".
QString fileKindName(mode_t mode);

// Why a file at `path` could not be used: "it is <kind>" when something other than a regular
// file is there (a link is not followed), else the text of `error`.
QString whyNotARegularFile(const QString& path, int error);

}  // namespace kestrix::host
