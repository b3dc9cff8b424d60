#include "fakes/local_network/silent_hosts_network.h"

#include "fakes/local_network/network_namespace.h"

namespace kestrix::fakes {

QString enterNetworkWithSilentHosts() {
  if (QString refusal = enterOwnNetworkNamespace(); !refusal.isEmpty()) return refusal;
  if (QString refusal = runIpCommands("link add kx0 type veth peer name kx1\n"
                                      "link set kx1 up\n"
                                      "addr add 127.1.0.1/24 dev kx0\n");
      !refusal.isEmpty()) {
    return refusal;
  }
  // Loopback addresses may leave on the link (they never reach a real network from here).
  for (const char* interface : {"all", "kx0"}) {
    if (!writeSetting(QStringLiteral("/proc/sys/net/ipv4/conf/%1/route_localnet").arg(QLatin1String(interface)), "1")) {
      return QStringLiteral("route_localnet cannot be set in the new network namespace");
    }
  }
  // The far end answers no address resolution, so nothing there speaks for a silent host.
  if (!writeSetting(QStringLiteral("/proc/sys/net/ipv4/conf/kx1/arp_ignore"), "8")) {
    return QStringLiteral("arp_ignore cannot be set in the new network namespace");
  }
  return runIpCommands("link set kx0 up\n");
}

}  // namespace kestrix::fakes
