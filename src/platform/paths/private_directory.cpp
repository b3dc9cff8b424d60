/*
 * Creates or checks the directory one level at a time, making missing ancestors first. It then
 * uses lstat to refuse links, non-directories and directories owned by another user before
 * narrowing the mode.
 */
#include "platform/paths/private_directory.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kestrix::platform {

namespace {

[[noreturn]] void fail(int error, const QString& what, const QString& path) {
  throw std::system_error(error, std::generic_category(), (what + u' ' + path).toStdString());
}

}  // namespace

void ensurePrivateDirectory(const QString& path) {
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QString parent = QFileInfo(cleanPath).path();
  // The parent of the root is the root itself, which ends the recursion.
  if (parent != cleanPath && !QFileInfo::exists(parent)) ensurePrivateDirectory(parent);

  const QByteArray native = QFile::encodeName(cleanPath);
  // EEXIST is accepted, so an existing directory goes on to be checked instead of being refused.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    fail(errno, QStringLiteral("Cannot create directory"), cleanPath);
  }
  struct stat status {};
  // lstat does not follow a symbolic link, so a link fails the directory test below.
  if (::lstat(native.constData(), &status) != 0) {
    fail(errno, QStringLiteral("Cannot inspect"), cleanPath);
  }
  if (!S_ISDIR(status.st_mode)) fail(ENOTDIR, QStringLiteral("Not a plain directory:"), cleanPath);
  if (status.st_uid != ::geteuid()) {
    fail(EPERM, QStringLiteral("Directory owned by another user:"), cleanPath);
  }
  // mkdir() is subject to the umask, so a new directory may also need this.
  if ((status.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
    fail(errno, QStringLiteral("Cannot restrict"), cleanPath);
  }
}

}  // namespace kestrix::platform
