#include "fakes/local_network/silent_hosts_network.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include <sched.h>
#include <unistd.h>

namespace kestrix::fakes {
namespace {

bool writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Enters new network namespace, inside a user namespace of its own when not root.
QString unshareNetwork() {
  if (::unshare(CLONE_NEWNET) == 0) return {};
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
    return QStringLiteral("no network namespace can be made here: %1").arg(QString::fromUtf8(std::strerror(errno)));
  }
  writeFile(QStringLiteral("/proc/self/setgroups"), "deny");
  if (!writeFile(QStringLiteral("/proc/self/uid_map"), QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
      !writeFile(QStringLiteral("/proc/self/gid_map"), QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
    return QStringLiteral("the user namespace's identity cannot be mapped");
  }
  return {};
}

}  // namespace

QString enterNetworkWithSilentHosts() {
  if (QString refusal = unshareNetwork(); !refusal.isEmpty()) return refusal;
  const QList<QStringList> steps{
      {"link", "set", "lo", "up"},
      {"link", "add", "kx0", "type", "veth", "peer", "name", "kx1"},
      {"link", "set", "kx1", "up"},
      {"addr", "add", "127.1.0.1/24", "dev", "kx0"},
  };
  for (const QStringList& step : steps) {
    if (QProcess::execute(QStringLiteral("ip"), step) != 0) {
      return QStringLiteral("'ip %1' failed in the new network namespace").arg(step.join(u' '));
    }
  }
  // Loopback addresses may leave on the link (they never reach a real network from here).
  for (const char* interface : {"all", "kx0"}) {
    if (!writeFile(QStringLiteral("/proc/sys/net/ipv4/conf/%1/route_localnet").arg(QLatin1String(interface)), "1")) {
      return QStringLiteral("route_localnet cannot be set in the new network namespace");
    }
  }
  // The far end answers no address resolution, so nothing there speaks for a silent host.
  if (!writeFile(QStringLiteral("/proc/sys/net/ipv4/conf/kx1/arp_ignore"), "8")) {
    return QStringLiteral("arp_ignore cannot be set in the new network namespace");
  }
  if (QProcess::execute(QStringLiteral("ip"), {"link", "set", "kx0", "up"}) != 0) {
    return QStringLiteral("the silent hosts' link cannot be brought up");
  }
  return {};
}

}  // namespace kestrix::fakes
