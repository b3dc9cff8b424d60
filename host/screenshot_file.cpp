#include "screenshot_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths/file_descriptor_io.h"

namespace kestrix::host {
namespace {

bool liesUnderSystemTree(const QString& path) {
  for (const char* tree : {"/proc", "/sys", "/dev"}) {
    const QString root = QLatin1String(tree);
    if (path == root || path.startsWith(root + u'/')) return true;
  }
  return false;
}

QString targetPath(const QString& dataDirectory, const QString& requested) {
  if (!requested.contains(u'/')) {
    if (requested == QLatin1String(".") || requested == QLatin1String("..")) {
      throw std::invalid_argument("A screenshot needs a file name");
    }
    return QDir(dataDirectory).absoluteFilePath(requested);
  }
  if (!QDir::isAbsolutePath(requested)) {
    throw std::invalid_argument("A screenshot goes to a bare file name (in the data directory) or to an absolute path");
  }
  return QDir::cleanPath(requested);
}

}  // namespace

std::unique_ptr<QFile> openScreenshotFile(const QString& dataDirectory, const QString& requested) {
  const QString path = targetPath(dataDirectory, requested);
  // The folders on the way are resolved: one may be a link into a system tree.
  const QString parent = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
  if (liesUnderSystemTree(path) || liesUnderSystemTree(parent)) {
    throw std::invalid_argument("A screenshot is not written into /proc, /sys or /dev");
  }
  // No link at the target is followed, and a pipe's writer does not wait for a reader.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0 && errno == ELOOP) throw std::invalid_argument("A screenshot never replaces a symbolic link");
  if (fd < 0 && (errno == ENXIO || errno == EISDIR)) throw std::invalid_argument("A screenshot only replaces a regular file");
  if (fd < 0) platform::throwFileError(errno, QStringLiteral("Cannot open"), path);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw std::invalid_argument("A screenshot only replaces a regular file");
  }
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    platform::throwFileError(error, QStringLiteral("Cannot write"), path);
  }
  auto file = std::make_unique<QFile>(path);
  if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw std::runtime_error("Cannot write " + path.toStdString());
  }
  return file;
}

}  // namespace kestrix::host
