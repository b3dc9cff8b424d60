#include "fakes/local_network/home_network.h"

#include <algorithm>

#include "fakes/http/simulated_wifi_link.h"
#include "fakes/local_network/network_namespace.h"

namespace kestrix::fakes {
namespace {

// The link's far end: up, so packets to the silent hosts leave, but answering no address
// resolution, so nothing there speaks for them.
constexpr char kFarEnd[] = "kxwifi1";
// Where a device goes whose place the phone takes: the phone's own on the default network.
constexpr int kFreedPlace = 23;

}  // namespace

QString HomeNetwork::refusalOf(const QHostAddress& phone) {
  if (phone.protocol() != QAbstractSocket::IPv4Protocol) return QStringLiteral("is no IPv4 address");
  const quint32 address = phone.toIPv4Address();
  const quint32 first = address >> 24;
  if (first == 127) return QStringLiteral("lies on the loopback network, where no home network can be played");
  if (first == 0 || first >= 224) return QStringLiteral("is no address of a single device");
  const quint32 host = address & 0xFF;
  if (host == 0 || host == 255) {
    return QStringLiteral("is the %1 address of its /24 network, not a device's").arg(host == 0 ? "first" : "last");
  }
  return {};
}

HomeNetwork::HomeNetwork(QHostAddress phone) : phone_(std::move(phone)) {}

QList<QHostAddress> HomeNetwork::devicesAt(QList<int> hosts) const {
  const quint32 subnet = phone_.toIPv4Address() & ~quint32(0xFF);
  const int own = int(phone_.toIPv4Address() & 0xFF);
  std::replace(hosts.begin(), hosts.end(), own, kFreedPlace);
  std::sort(hosts.begin(), hosts.end());
  QList<QHostAddress> devices;
  for (const int host : hosts) devices.append(QHostAddress(subnet | quint32(host)));
  return devices;
}

QList<QHostAddress> HomeNetwork::household() const { return devicesAt({1, 12, 15, 34}); }

QList<QHostAddress> HomeNetwork::cameras() const { return devicesAt({40, 57}); }

QString HomeNetwork::enter() const {
  if (QString refusal = enterOwnNetworkNamespace(); !refusal.isEmpty()) return refusal;
  const QByteArray link(kSimulatedWifiLink);
  QByteArray commands = "link add " + link + " type veth peer name " + kFarEnd + "\n";
  for (const QHostAddress& device : QList<QHostAddress>{phone_} + household() + cameras()) {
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
