#include "simulated_wifi.h"

#include <QTextStream>
#include <stdexcept>

#include "fakes/local_network/home_network.h"

namespace kestrix::host {

SimulatedWifi SimulatedWifi::loopback() {
  return {Kind::loopback, QStringLiteral("127.0.0.1"),
          {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3"))}};
}

SimulatedWifi::Kind SimulatedWifi::kindIn(const QJsonObject& profile) {
  const QJsonValue value = profile.value(QLatin1String("wifiNetwork"));
  if (value.isUndefined() || value == QLatin1String("home")) return Kind::home;
  if (value == QLatin1String("loopback")) return Kind::loopback;
  throw std::invalid_argument("Device profile: unusable value of \"wifiNetwork\" (home or loopback)");
}

SimulatedWifi SimulatedWifi::join(Kind kind, Circumstances circumstances, QTextStream& log) {
  if (kind == Kind::loopback) return loopback();
  QString refusal;
  if (!circumstances.localServers) {
    refusal = QStringLiteral("the App talks to the servers of the settings file");
  } else if (circumstances.desktopBrowser) {
    refusal = QStringLiteral("links open in the desktop's browser");
  } else {
    refusal = fakes::HomeNetwork::enter();
  }
  if (refusal.isEmpty()) return {Kind::home, fakes::HomeNetwork::phone().toString(), fakes::HomeNetwork::cameras()};
  log << "The home Wi-Fi network is not played (" << refusal
      << "): the phone is on the loopback network, where all 255 hosts of 127.0.0.0/24 answer.\n";
  log.flush();
  return loopback();
}

}  // namespace kestrix::host
