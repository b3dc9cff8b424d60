#include "data_directory_lock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

#include "platform/paths/file_descriptor_io.h"
#include "platform/paths/private_directory.h"

namespace kestrix::host {
namespace {

// The holder's process id as it wrote it into the lock file; empty when unreadable.
QByteArray holderPid(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  return n > 0 ? QByteArray(text, n).trimmed() : QByteArray();
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const QString& dataDirectory) {
  platform::ensurePrivateDirectory(dataDirectory);
  const QString path = QDir(dataDirectory).filePath(QStringLiteral("host.lock"));
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) platform::throwFileError(errno, QStringLiteral("Cannot open"), path);
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const QByteArray pid = holderPid(fd_);
    ::close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) platform::throwFileError(error, QStringLiteral("Cannot lock"), path);
    throw DataDirectoryInUse(QStringLiteral("%1 is in use by another host (pid %2)")
                                 .arg(QDir::toNativeSeparators(dataDirectory),
                                      pid.isEmpty() ? QStringLiteral("unknown") : QString::fromLatin1(pid))
                                 .toStdString());
  }
  try {
    if (::ftruncate(fd_, 0) != 0) platform::throwFileError(errno, QStringLiteral("Cannot write"), path);
    platform::writeAll(fd_, QByteArray::number(qint64(::getpid())) + '\n', path);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

DataDirectoryLock::~DataDirectoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kestrix::host
