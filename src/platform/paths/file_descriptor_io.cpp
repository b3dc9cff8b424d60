/*
 * Provides small POSIX helpers: an exception for an errno value, a complete write loop and a
 * directory fsync.
 */
#include "platform/paths/file_descriptor_io.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kestrix::platform {

void throwFileError(int error, const QString& what, const QString& path) {
  throw std::system_error(error, std::generic_category(), (what + u' ' + path).toStdString());
}

void writeAll(int fd, const QByteArray& data, const QString& path) {
  qsizetype written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
    // An interrupted write transferred nothing and is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwFileError(errno, QStringLiteral("Cannot write"), path);
    // Short writes are normal, so the loop continues from where the last write stopped.
    written += n;
  }
}

bool syncDirectory(const QString& directory) {
  const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // errno is saved before close() so that the caller sees the fsync failure rather than close's.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace kestrix::platform
