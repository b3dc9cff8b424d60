#include "platform/paths/private_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/paths/file_descriptor_io.h"
#include "platform/paths/staged_private_file.h"

namespace kestrix::platform {

void writePrivateFile(const QString& path, const QByteArray& data) {
  StagedPrivateFile file(path);
  file.append(data);
  file.commit();
}

void appendToPrivateFile(const QString& path, const QByteArray& data) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) throwFileError(errno, QStringLiteral("Cannot open"), path);
  try {
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw std::system_error(errno, std::generic_category(), "fstat");
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
      throw std::system_error(errno, std::generic_category(), "fchmod");
    }
    try {
      writeAll(fd, data, path);
    } catch (const std::system_error&) {
      // A piece left by a write cut short (a full disk) would be continued by the next append.
      // Should the cut fail as well, the caller still hears of the failed write.
      [[maybe_unused]] const int cut = ::ftruncate(fd, status.st_size);
      throw;
    }
  } catch (const std::system_error& error) {
    ::close(fd);
    throwFileError(error.code().value(), QStringLiteral("Cannot write"), path);
  }
  ::close(fd);
}

}  // namespace kestrix::platform
