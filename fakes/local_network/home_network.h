#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace kestrix::fakes {

// A home Wi-Fi network for the simulated phone: the /24 of the phone's address (by default
// 192.168.1.23) on the link kSimulatedWifiLink of a network namespace of the calling
// process's own. The phone, a router, a laptop, a second phone, a TV and two cameras answer
// ping (they are addresses of that link); every other host of the /24 is silent (its packets
// leave on the link, whose far end answers nobody), and nothing outside the /24 and the
// loopback network has a route. The cameras' web pages are FakeLocalCameras on their
// addresses.
class HomeNetwork {
 public:
  // Why `phone` cannot be the phone's address on a home network: not IPv4, not a unicast
  // address, on the loopback network, or the first or last address of its /24. Empty when
  // it can.
  static QString refusalOf(const QHostAddress& phone);

  // The network around `phone`, which refusalOf() accepts.
  explicit HomeNetwork(QHostAddress phone = QHostAddress(QStringLiteral("192.168.1.23")));

  // The simulated phone's own address.
  QHostAddress phone() const { return phone_; }
  // The devices that answer ping only, in ascending order: hosts 1, 12, 15 and 34 of the
  // phone's /24 (a device whose place the phone takes is at host 23 instead).
  QList<QHostAddress> household() const;
  // The cameras: hosts 40 and 57, likewise.
  QList<QHostAddress> cameras() const;

  // Moves the calling process (call it before other threads start) into a network namespace
  // of its own with its loopback up and this network on its link. Needs root, or
  // unprivileged user namespaces, and the "ip" tool. Answers empty when done, otherwise why
  // it could not be made; once a namespace was entered, its loopback works either way.
  QString enter() const;

 private:
  // The devices at `hosts` of the phone's /24, the phone's own place taken by host 23.
  QList<QHostAddress> devicesAt(QList<int> hosts) const;

  QHostAddress phone_;
};

}  // namespace kestrix::fakes
