#include "platform/connectivity/connectivity_device_profile.h"

#include <QHostAddress>
#include <stdexcept>

namespace kestrix::platform {
namespace {

[[noreturn]] void unusable(const char* key) {
  throw std::invalid_argument(std::string("Connectivity device profile: unusable value of \"") + key + "\"");
}

// Reads an optional text: absent keeps `fact`, null clears it.
void readFact(const QJsonObject& json, const char* key, std::optional<QString>& fact) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return;
  if (value.isNull()) {
    fact.reset();
    return;
  }
  if (!value.isString()) unusable(key);
  fact = value.toString();
}

// Four decimal numbers of 0 to 255 joined by dots, nothing else.
bool isDottedIPv4(const QString& text) {
  const QHostAddress address(text);
  return address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() == text;
}

}  // namespace

ConnectivityDeviceProfile ConnectivityDeviceProfile::fromJson(const QJsonObject& json) {
  ConnectivityDeviceProfile profile;
  if (const QJsonValue connection = json.value(QLatin1String("connection")); !connection.isUndefined()) {
    const auto kind = simulatedConnectionNamed(connection.toString());
    if (!connection.isString() || !kind) unusable("connection");
    profile.connection = *kind;
  }
  readFact(json, "wifiIPv4", profile.wifiIPv4);
  if (profile.wifiIPv4 && !isDottedIPv4(*profile.wifiIPv4)) unusable("wifiIPv4");
  readFact(json, "wifiName", profile.wifiName);
  return profile;
}

std::optional<ConnectionKind> simulatedConnectionNamed(const QString& name) {
  const auto kind = parseConnectionKind(name);
  const bool simulated = kind == ConnectionKind::Wifi || kind == ConnectionKind::Mobile || kind == ConnectionKind::None;
  return simulated ? kind : std::nullopt;
}

}  // namespace kestrix::platform
