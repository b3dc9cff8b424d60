#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/connectivity/connection_kind.h"

namespace kestrix::platform {

// The simulated phone's network behind SimulatedNetwork: its connection and the facts of
// its Wi-Fi network. The default Wi-Fi address is on this machine's loopback network, so
// whatever the App sweeps of its /24 stays on this machine.
struct ConnectivityDeviceProfile {
  ConnectionKind connection = ConnectionKind::Wifi;
  std::optional<QString> wifiIPv4 = QStringLiteral("127.0.0.1");
  std::optional<QString> wifiName = QStringLiteral("Home");

  // Reads "connection" ("wifi", "mobile" or "none"), "wifiIPv4" (an IPv4 address in dotted
  // form) and "wifiName" (text); absent keys keep their defaults and null makes a Wi-Fi
  // fact absent. The profile's other keys belong to other services. Throws
  // std::invalid_argument naming the key of a value it cannot use.
  static ConnectivityDeviceProfile fromJson(const QJsonObject& json);
};

// The connection a simulated phone can have of its name: "wifi", "mobile" or "none";
// nullopt for any other text.
std::optional<ConnectionKind> simulatedConnectionNamed(const QString& name);

}  // namespace kestrix::platform
