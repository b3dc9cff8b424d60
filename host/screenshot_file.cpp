#include "screenshot_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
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

bool isBareName(const QString& requested) { return !requested.contains(u'/'); }

QString targetPath(const QString& dataDirectory, const QString& requested) {
  if (isBareName(requested)) {
    if (!requested.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
      throw std::invalid_argument("A screenshot's bare file name ends in .png");
    }
    return QDir(dataDirectory).absoluteFilePath(requested);
  }
  if (!QDir::isAbsolutePath(requested)) {
    throw std::invalid_argument("A screenshot goes to a bare file name (in the data directory) or to an absolute path");
  }
  return QDir::cleanPath(requested);
}

// Opens the regular file at `path` with `flags`; -1 when O_EXCL finds something there. No
// link at the target is followed, and a pipe's writer does not wait for a reader.
int openRegularFile(const QString& path, int flags) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0 && errno == EEXIST) return -1;
  if (fd < 0 && errno == ELOOP) throw std::invalid_argument("A screenshot never replaces a symbolic link");
  if (fd < 0 && (errno == ENXIO || errno == EISDIR)) throw std::invalid_argument("A screenshot only replaces a regular file");
  if (fd < 0) platform::throwFileError(errno, QStringLiteral("Cannot open"), path);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw std::invalid_argument("A screenshot only replaces a regular file");
  }
  return fd;
}

bool startsWithPngSignature(int fd) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  char head[sizeof kSignature - 1] = {};
  return ::pread(fd, head, sizeof head, 0) == ssize_t(sizeof head) && std::memcmp(head, kSignature, sizeof head) == 0;
}

// Whether `folder` (resolved) is the data directory or lies in it.
bool liesInDataDirectory(const QString& folder, const QString& dataDirectory) {
  const QString data = QFileInfo(dataDirectory).canonicalFilePath();
  return !data.isEmpty() && (folder == data || folder.startsWith(data + u'/'));
}

// A new PNG file in the data directory, or the PNG file there (an earlier screenshot).
int openDataDirectoryTarget(const QString& path) {
  if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    throw std::invalid_argument("A screenshot in the data directory ends in .png");
  }
  const int created = openRegularFile(path, O_RDWR | O_CREAT | O_EXCL);
  if (created >= 0) return created;
  const int fd = openRegularFile(path, O_RDWR);
  if (!startsWithPngSignature(fd)) {
    ::close(fd);
    throw std::invalid_argument("A screenshot in the data directory replaces only a PNG file (an earlier screenshot)");
  }
  return fd;
}

}  // namespace

std::unique_ptr<QFile> openScreenshotFile(const QString& dataDirectory, const QString& requested) {
  const QString path = targetPath(dataDirectory, requested);
  // The folders on the way are resolved: one may be a link into a system tree.
  const QString parent = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
  if (liesUnderSystemTree(path) || liesUnderSystemTree(parent)) {
    throw std::invalid_argument("A screenshot is not written into /proc, /sys or /dev");
  }
  // However it is named, a file in the data directory (or a folder in it) is a screenshot's only
  // where it is new or an earlier screenshot: the host's and the App's files are never replaced.
  const bool inDataDirectory = isBareName(requested) || liesInDataDirectory(parent, dataDirectory);
  const int fd = inDataDirectory ? openDataDirectoryTarget(path) : openRegularFile(path, O_WRONLY | O_CREAT);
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
