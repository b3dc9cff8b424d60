#include "control_socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

#include "file_kind.h"

namespace kestrix::host {
namespace {

// Connections that wait until the host's control server takes them.
constexpr int kBacklog = 50;

[[noreturn]] void refuseSocket(const QString& path, const QString& why) {
  throw std::runtime_error(
      QStringLiteral("%1 cannot be the control socket: %2").arg(QDir::toNativeSeparators(path), why).toStdString());
}

QString errorText(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// A new stream socket of the local domain; -1 and errno when none can be made.
int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// The socket address of `path`; an empty path, or one too long for an address, is refused.
sockaddr_un addressOf(const QString& path) {
  if (path.isEmpty()) throw std::runtime_error("The control socket's path (--control) is empty");
  const QByteArray native = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (native.size() >= qsizetype(sizeof address.sun_path)) {
    refuseSocket(path, QStringLiteral("a socket's path has at most %1 bytes").arg(sizeof address.sun_path - 1));
  }
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  return address;
}

// Whether a stale socket (one nobody answers on) stands at `path`: false when nothing is
// there. Anything else there is refused. A socket whose listening queue is full counts as
// answered: its owner is alive.
bool isStaleSocket(const QString& path, const sockaddr_un& address) {
  struct stat status {};
  if (::lstat(address.sun_path, &status) != 0) {
    if (errno == ENOENT) return false;
    refuseSocket(path, errorText(errno));
  }
  if (!S_ISSOCK(status.st_mode)) refuseSocket(path, QStringLiteral("it is ") + fileKindName(status.st_mode));
  const int probe = newSocket();
  if (probe < 0) refuseSocket(path, errorText(errno));
  const int connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  const int error = errno;
  ::close(probe);
  if (connected == 0 || error == EAGAIN) refuseSocket(path, QStringLiteral("another process answers on it"));
  if (error == ENOENT) return false;
  if (error != ECONNREFUSED) refuseSocket(path, QStringLiteral("it cannot be probed: ") + errorText(error));
  return true;
}

}  // namespace

void ControlSocket::check(const QString& path, const QString& dataDirectory) {
  const sockaddr_un address = addressOf(path);
  const QFileInfo folder(QFileInfo(path).absolutePath());
  // The data directory is made, or refused with its own reason, when it is taken.
  if (folder.absoluteFilePath() == QDir::cleanPath(dataDirectory) && !folder.isDir()) return;
  if (!folder.exists()) refuseSocket(path, QStringLiteral("its folder does not exist"));
  isStaleSocket(path, address);
}

ControlSocket::ControlSocket(const QString& path) : path_(path) {
  const sockaddr_un address = addressOf(path);
  if (isStaleSocket(path, address) && ::unlink(address.sun_path) != 0 && errno != ENOENT) {
    refuseSocket(path, QStringLiteral("its stale socket cannot be removed: ") + errorText(errno));
  }
  fd_ = newSocket();
  if (fd_ < 0) refuseSocket(path, errorText(errno));
  // The file that bind() makes takes the socket's own mode (less the umask): no moment in
  // which others may connect. bind() never replaces what appeared at the path meanwhile.
  if (::fchmod(fd_, S_IRWXU) != 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    refuseSocket(path, error == EADDRINUSE ? whyNotARegularFile(path, error) : errorText(error));
  }
  if (::listen(fd_, kBacklog) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    ::unlink(address.sun_path);
    refuseSocket(path, errorText(error));
  }
}

ControlSocket::~ControlSocket() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(QFile::encodeName(path_).constData());
}

}  // namespace kestrix::host
