/*
 * Names the kind of file a mode describes, and explains a failed open or bind by what actually
 * stands at the path.
 */
#include "file_kind.h"

#include <QFile>
#include <sys/stat.h>
#include <system_error>

namespace kestrix::host {

QString fileKindName(mode_t mode) {
  if (S_ISREG(mode)) return QStringLiteral("a regular file");
  if (S_ISDIR(mode)) return QStringLiteral("a directory");
  if (S_ISLNK(mode)) return QStringLiteral("a symbolic link");
  if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  // Any mode the tests above do not match, whether a character or a block device, is named a
  // device.
  return QStringLiteral("a device");
}

QString whyNotARegularFile(const QString& path, int error) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return QStringLiteral("it is ") + fileKindName(status.st_mode);
  }
  // Only reached when lstat fails or finds a regular file, so the error code is the only reason
  // left.
  return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace kestrix::host
