/*
 * Moves the process into a network namespace of its own and prepares it. unshareNetwork() first
 * tries a plain network namespace and falls back to a user namespace that maps the caller to root
 * inside; bringLoopbackUp() then raises "lo" with ioctl. runIpCommands() feeds its commands to "ip
 * -batch" on standard input, and writeSetting() writes one small file. Every function here answers
 * failure as text or false rather than throwing.
 */
#include "fakes/local_network/network_namespace.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrix::fakes {
namespace {

// Reads errno at once, so call it straight after the call that failed.
QString systemError(const char* what) {
  return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(std::strerror(errno)));
}

// Without the "ip" tool, so the loopback works even where that tool is missing.
QString bringLoopbackUp() {
  const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return systemError("no socket to bring the loopback up");
  ifreq request{};
  // At most IFNAMSIZ-1 bytes are copied, so the zeroed request keeps its name terminated.
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  QString refusal;
  if (::ioctl(descriptor, SIOCGIFFLAGS, &request) != 0) {
    refusal = systemError("the loopback cannot be read");
  } else {
    // The flags are read first and only IFF_UP is added, so the others stay as they were.
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    if (::ioctl(descriptor, SIOCSIFFLAGS, &request) != 0) refusal = systemError("the loopback cannot be brought up");
  }
  ::close(descriptor);
  return refusal;
}

QString unshareNetwork() {
  if (::unshare(CLONE_NEWNET) == 0) return {};
  // The ids are read before unsharing, because inside the new user namespace they are not mapped
  // yet.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return systemError("no network namespace can be made here");
  // setgroups must be denied before an unprivileged process may write gid_map.
  writeSetting(QStringLiteral("/proc/self/setgroups"), "deny");
  // Maps the caller to root inside, one id wide: uid 1000 gives "0 1000 1".
  if (!writeSetting(QStringLiteral("/proc/self/uid_map"), QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
      !writeSetting(QStringLiteral("/proc/self/gid_map"), QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
    return QStringLiteral("the user namespace's identity cannot be mapped");
  }
  return {};
}

}  // namespace

bool writeSetting(const QString& path, const QByteArray& text) {
  QFile file(path);
  // A short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString enterOwnNetworkNamespace() {
  if (QString refusal = unshareNetwork(); !refusal.isEmpty()) return refusal;
  return bringLoopbackUp();
}

QString runIpCommands(const QByteArray& commands) {
  QProcess ip;
  ip.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  ip.start(QStringLiteral("ip"), {QStringLiteral("-batch"), QStringLiteral("-")});
  if (!ip.waitForStarted()) return QStringLiteral("the 'ip' tool cannot be run: %1").arg(ip.errorString());
  ip.write(commands);
  ip.closeWriteChannel();
  // A time-out of waitForFinished, a crash or a non-zero exit all answer with the whole command
  // text.
  if (!ip.waitForFinished() || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0) {
    return QStringLiteral("'ip' failed in the new network namespace on:\n%1").arg(QString::fromUtf8(commands));
  }
  return {};
}

}  // namespace kestrix::fakes
