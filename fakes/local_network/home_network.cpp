#include "fakes/local_network/home_network.h"

#include "fakes/http/simulated_wifi_link.h"
#include "fakes/local_network/network_namespace.h"

namespace kestrix::fakes {
namespace {

// The link's far end: up, so packets to the silent hosts leave, but answering no address
// resolution, so nothing there speaks for them.
constexpr char kFarEnd[] = "kxwifi1";

QHostAddress homeAddress(int host) { return QHostAddress(QStringLiteral("192.168.1.%1").arg(host)); }

}  // namespace

QHostAddress HomeNetwork::phone() { return homeAddress(23); }

QList<QHostAddress> HomeNetwork::household() { return {homeAddress(1), homeAddress(12), homeAddress(15), homeAddress(34)}; }

QList<QHostAddress> HomeNetwork::cameras() { return {homeAddress(40), homeAddress(57)}; }

QString HomeNetwork::enter() {
  if (QString refusal = enterOwnNetworkNamespace(); !refusal.isEmpty()) return refusal;
  const QByteArray link(kSimulatedWifiLink);
  QByteArray commands = "link add " + link + " type veth peer name " + kFarEnd + "\n";
  for (const QHostAddress& device : QList<QHostAddress>{phone()} + household() + cameras()) {
    commands += "addr add " + device.toString().toLatin1() + "/24 dev " + link + "\n";
  }
  commands += QByteArray("link set ") + kFarEnd + " up\nlink set " + link + " up\n";
  if (QString refusal = runIpCommands(commands); !refusal.isEmpty()) return refusal;
  // Set before anything is sent on the link (the caller's sockets come later).
  if (!writeSetting(QStringLiteral("/proc/sys/net/ipv4/conf/%1/arp_ignore").arg(QLatin1String(kFarEnd)), "8")) {
    return QStringLiteral("arp_ignore cannot be set in the new network namespace");
  }
  return {};
}

}  // namespace kestrix::fakes
