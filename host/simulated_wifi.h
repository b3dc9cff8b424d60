#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>

class QTextStream;

namespace kestrix::host {

// The Wi-Fi network the simulated phone is on, as the device profile's "wifiNetwork" asks:
// "home" (the default) is a home network in a network namespace of the host's own
// (fakes::HomeNetwork: seven devices answer, two of them cameras); "loopback" is this
// machine's loopback network, where every host of 127.0.0.0/24 answers and the cameras are
// 127.0.0.2 and 127.0.0.3.
struct SimulatedWifi {
  enum class Kind { home, loopback };

  // Where the host stands; the home network needs a namespace, which moves every socket the
  // host opens from then on (its local servers on 127.0.0.1 included) off this machine's
  // network.
  struct Circumstances {
    // The App talks to the host's local servers (no --settings naming real ones).
    bool localServers = true;
    // Links also open in the desktop's browser, which a namespace would cut off.
    bool desktopBrowser = false;
  };

  Kind kind = Kind::loopback;
  // The phone's Wi-Fi address: the default of the profile's "wifiIPv4".
  QString phoneAddress;
  // Where the local services play the two cameras.
  QList<QHostAddress> cameras;

  static SimulatedWifi loopback();

  // Reads "wifiNetwork"; throws std::invalid_argument for a value other than the two names.
  static Kind kindIn(const QJsonObject& profile);
  // Joins the network of `kind` (call it before the host starts other threads). Where the
  // home network cannot be had (real servers, the desktop's browser, no namespace), says why
  // on `log` and joins the loopback network instead.
  static SimulatedWifi join(Kind kind, Circumstances circumstances, QTextStream& log);
};

}  // namespace kestrix::host
