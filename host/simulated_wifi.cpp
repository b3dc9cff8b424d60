/*
 * Decides the simulated phone's Wi-Fi network in two steps. choiceIn checks the profile's network
 * name and address, throwing DeviceProfileError for ones the chosen network cannot hold. join
 * turns that Choice into a SimulatedWifi, entering the home network when the circumstances allow
 * and otherwise falling back to loopback, or throwing when a named address would be lost by that
 * fallback.
 */
#include "simulated_wifi.h"

#include <QTextStream>
#include <stdexcept>

#include "fakes/local_network/home_network.h"
#include "platform/device/device_profile_error.h"

namespace kestrix::host {
namespace {

bool onLoopback(const QHostAddress& address) { return address.toIPv4Address() >> 24 == 127; }

QString quoted(const QHostAddress& address) { return u'"' + address.toString() + u'"'; }

}  // namespace

SimulatedWifi SimulatedWifi::loopback() {
  return {Kind::loopback, QStringLiteral("127.0.0.1"),
          {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3"))}};
}

SimulatedWifi::Choice SimulatedWifi::choiceIn(const QJsonObject& profile) {
  Choice choice;
  const QJsonValue network = profile.value(QLatin1String("wifiNetwork"));
  // An absent "wifiNetwork" keeps the home default; any value other than the two names is refused.
  if (network == QLatin1String("loopback")) {
    choice.kind = Kind::loopback;
  } else if (!network.isUndefined() && network != QLatin1String("home")) {
    throw platform::DeviceProfileError(QStringLiteral("wifiNetwork"),
                                       QStringLiteral("is not \"home\" or \"loopback\""));
  }
  const QString text = profile.value(QLatin1String("wifiIPv4")).toString();
  const QHostAddress address(text);
  // An address that does not parse as IPv4, or is not in its canonical dotted form, leaves phone
  // unset instead of throwing; a missing key gives an empty string, which does not parse.
  if (address.protocol() != QAbstractSocket::IPv4Protocol || address.toString() != text) return choice;
  choice.phone = address;
  if (choice.kind == Kind::loopback) {
    if (onLoopback(address)) return choice;
    throw platform::DeviceProfileError(QStringLiteral("wifiIPv4"),
                                       quoted(address) +
                                           QStringLiteral(" is not on the loopback network (127.0.0.0/8) that "
                                                          "\"wifiNetwork\": \"loopback\" plays, and the App's "
                                                          "sweep of its /24 would leave this machine"));
  }
  // An empty refusal from HomeNetwork means the address fits; otherwise its reason is quoted, with
  // a hint when the address is a loopback one.
  const QString refusal = fakes::HomeNetwork::refusalOf(address);
  if (refusal.isEmpty()) return choice;
  throw platform::DeviceProfileError(
      QStringLiteral("wifiIPv4"),
      quoted(address) + u' ' + refusal +
          (onLoopback(address) ? QStringLiteral(" (\"wifiNetwork\": \"loopback\" puts the phone there)") : QString()));
}

SimulatedWifi SimulatedWifi::join(const Choice& choice, Circumstances circumstances, QTextStream& log) {
  if (choice.kind == Kind::loopback) {
    SimulatedWifi wifi = loopback();
    if (choice.phone) wifi.phoneAddress = choice.phone->toString();
    return wifi;
  }
  const fakes::HomeNetwork home = choice.phone ? fakes::HomeNetwork(*choice.phone) : fakes::HomeNetwork();
  QString refusal;
  // Only the first reason is kept; entering the namespace is tried only when neither real servers
  // nor the desktop browser rule it out.
  if (!circumstances.localServers) {
    refusal = QStringLiteral("the App talks to the servers of the settings file");
  } else if (circumstances.desktopBrowser) {
    refusal = QStringLiteral("links open in the desktop's browser");
  } else {
    refusal = home.enter();
  }
  // Phone address and cameras come from the home network actually entered.
  if (refusal.isEmpty()) return {Kind::home, home.phone().toString(), home.cameras()};
  if (choice.phone) {
    throw std::runtime_error("The home Wi-Fi network around the device profile's \"wifiIPv4\" " +
                             quoted(*choice.phone).toStdString() + " is not played (" + refusal.toStdString() +
                             "), and the loopback network the host would join instead does not hold it");
  }
  log << "The home Wi-Fi network is not played (" << refusal
      << "): the phone is on the loopback network, where all 255 hosts of 127.0.0.0/24 answer.\n";
  // Flushed at once so the reason is written before the host goes on.
  log.flush();
  return loopback();
}

}  // namespace kestrix::host
