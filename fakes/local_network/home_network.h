#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace kestrix::fakes {

// A home Wi-Fi network for the simulated phone: 192.168.1.0/24 on the link kSimulatedWifiLink
// of a network namespace of the calling process's own. The phone, a router, a laptop, a
// second phone, a TV and two cameras answer ping (they are addresses of that link); every
// other host of the /24 is silent (its packets leave on the link, whose far end answers
// nobody). The cameras' web pages are FakeLocalCameras on their addresses.
class HomeNetwork {
 public:
  // The simulated phone's own address: 192.168.1.23.
  static QHostAddress phone();
  // The devices that answer ping only, in ascending order: 192.168.1.1, .12, .15 and .34.
  static QList<QHostAddress> household();
  // The cameras: 192.168.1.40 and .57.
  static QList<QHostAddress> cameras();

  // Moves the calling process (call it before other threads start) into a network namespace
  // of its own with its loopback up and this network on its link. Needs root, or
  // unprivileged user namespaces, and the "ip" tool. Answers empty when done, otherwise why
  // it could not be made; once a namespace was entered, its loopback works either way.
  static QString enter();
};

}  // namespace kestrix::fakes
