#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class QTextStream;

namespace kestrix::host {

// The Wi-Fi network the simulated phone is on, as the device profile's "wifiNetwork" asks,
// around the phone's address its "wifiIPv4" gives: "home" (the default) is a home network in
// a network namespace of the host's own (fakes::HomeNetwork: the /24 of the phone's address,
// 192.168.1.23 unless given, where seven devices answer, two of them cameras); "loopback" is
// this machine's loopback network, where every host of the phone's /24 answers (127.0.0.1
// unless given) and the cameras are 127.0.0.2 and 127.0.0.3. Whatever the App sweeps of the
// phone's /24 stays on the network played.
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

  // What the profile asks for: the network and the phone's address on it, when it names one.
  struct Choice {
    Kind kind = Kind::home;
    std::optional<QHostAddress> phone;
  };

  Kind kind = Kind::loopback;
  // The phone's Wi-Fi address: the default of the profile's "wifiIPv4".
  QString phoneAddress;
  // Where the local services play the two cameras.
  QList<QHostAddress> cameras;

  static SimulatedWifi loopback();

  // Reads "wifiNetwork" and "wifiIPv4" (an address in dotted form; any other value is left to
  // the connectivity profile, which refuses it). Throws platform::DeviceProfileError for a
  // network other than the two names, or an address the network cannot hold.
  static Choice choiceIn(const QJsonObject& profile);
  // Joins the network of `choice` (call it before the host starts other threads). Where the
  // home network cannot be had (real servers, the desktop's browser, no namespace), says why
  // on `log` and joins the loopback network instead, unless the profile names an address,
  // which the loopback network would not hold: then it throws std::runtime_error saying why.
  static SimulatedWifi join(const Choice& choice, Circumstances circumstances, QTextStream& log);
};

}  // namespace kestrix::host
