#include "platform/paths/private_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/paths/staged_private_file.h"

namespace kestrix::platform {

namespace {

[[noreturn]] void fail(int error, const QString& what, const QString& path) {
  throw std::system_error(error, std::generic_category(), (what + u' ' + path).toStdString());
}

void writeAll(int fd, const QByteArray& data) {
  qsizetype written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::system_error(errno, std::generic_category(), "write");
    written += n;
  }
}

}  // namespace

void writePrivateFile(const QString& path, const QByteArray& data) {
  StagedPrivateFile file(path);
  file.append(data);
  file.commit();
}

void appendToPrivateFile(const QString& path, const QByteArray& data) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) fail(errno, QStringLiteral("Cannot open"), path);
  try {
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw std::system_error(errno, std::generic_category(), "fstat");
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
      throw std::system_error(errno, std::generic_category(), "fchmod");
    }
    writeAll(fd, data);
  } catch (const std::system_error& error) {
    ::close(fd);
    fail(error.code().value(), QStringLiteral("Cannot write"), path);
  }
  ::close(fd);
}

}  // namespace kestrix::platform
