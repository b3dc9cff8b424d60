#include "data_directory_lock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "file_kind.h"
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

[[noreturn]] void refuseLock(const QString& path, const QString& why) {
  throw std::runtime_error(
      QStringLiteral("%1 cannot be the data directory's lock: %2").arg(QDir::toNativeSeparators(path), why).toStdString());
}

[[noreturn]] void refuseInUse(const QString& dataDirectory, const QByteArray& pid) {
  throw std::runtime_error(QStringLiteral("%1 is in use by another host (pid %2)")
                               .arg(QDir::toNativeSeparators(dataDirectory),
                                    pid.isEmpty() ? QStringLiteral("unknown") : QString::fromLatin1(pid))
                               .toStdString());
}

}  // namespace

void DataDirectoryLock::check(const QString& dataDirectory) {
  const QString path = QDir(dataDirectory).filePath(QStringLiteral("host.lock"));
  // What is no lock file is refused before the directory is made private.
  struct stat standing {};
  if (::lstat(QFile::encodeName(path).constData(), &standing) == 0 && !S_ISREG(standing.st_mode)) {
    refuseLock(path, QStringLiteral("it is ") + fileKindName(standing.st_mode));
  }
  // Opened as the lock is (a link refused, a pipe not waited on), but only read and never made.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  // A shared lock is had unless another host holds the exclusive one.
  const bool held = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0 &&
                    errno == EWOULDBLOCK;
  const QByteArray pid = held ? holderPid(fd) : QByteArray();
  ::close(fd);
  if (held) refuseInUse(dataDirectory, pid);
}

DataDirectoryLock::DataDirectoryLock(const QString& dataDirectory) {
  try {
    platform::ensurePrivateDirectory(dataDirectory);
  } catch (const std::system_error& failure) {
    throw std::runtime_error(std::string("The data directory cannot be used: ") + failure.what());
  }
  const QString path = QDir(dataDirectory).filePath(QStringLiteral("host.lock"));
  // Neither a link nor a pipe is opened for long: a link is refused, a pipe opens at once
  // (and is refused below), and no terminal becomes the host's.
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
               0600);
  if (fd_ < 0) refuseLock(path, whyNotARegularFile(path, errno));
  try {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) refuseLock(path, whyNotARegularFile(path, errno));
    if (!S_ISREG(status.st_mode)) refuseLock(path, QStringLiteral("it is ") + fileKindName(status.st_mode));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error != EWOULDBLOCK) {
        refuseLock(path, QStringLiteral("it cannot be locked: ") +
                             QString::fromStdString(std::generic_category().message(error)));
      }
      refuseInUse(dataDirectory, holderPid(fd_));
    }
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
