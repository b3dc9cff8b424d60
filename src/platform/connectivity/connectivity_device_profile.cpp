/*
 * Reads the connectivity part of a simulated device profile from JSON, throwing DeviceProfileError
 * with the key of any value it cannot use. readFact applies the absent, null or text rule to each
 * Wi-Fi fact, isDottedIPv4 checks the address, and simulatedConnectionNamed narrows the kinds to
 * the three a simulated phone can have.
 */
#include "platform/connectivity/connectivity_device_profile.h"

#include <QHostAddress>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

// Reads an optional text: absent keeps `fact`, null clears it.
void readFact(const QJsonObject& json, const char* key, std::optional<QString>& fact) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return;
  // Null clears a fact, so "wifiName": null removes the default "Home".
  if (value.isNull()) {
    fact.reset();
    return;
  }
  if (!value.isString()) throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not a text or null"));
  fact = value.toString();
}

// Four decimal numbers of 0 to 255 joined by dots, nothing else.
bool isDottedIPv4(const QString& text) {
  const QHostAddress address(text);
  // QHostAddress must parse the text as IPv4 and print it back unchanged, so only text already in
  // the form it prints passes.
  return address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() == text;
}

}  // namespace

ConnectivityDeviceProfile ConnectivityDeviceProfile::fromJson(const QJsonObject& json) {
  ConnectivityDeviceProfile profile;
  if (const QJsonValue connection = json.value(QLatin1String("connection")); !connection.isUndefined()) {
    // The kind is looked up before the type is checked; a non-text value reads as empty text,
    // which names no kind, and both cases throw the same error.
    const auto kind = simulatedConnectionNamed(connection.toString());
    if (!connection.isString() || !kind) {
      throw DeviceProfileError(QStringLiteral("connection"), QStringLiteral("is not \"wifi\", \"mobile\" or \"none\""));
    }
    profile.connection = *kind;
  }
  readFact(json, "wifiIPv4", profile.wifiIPv4);
  if (profile.wifiIPv4 && !isDottedIPv4(*profile.wifiIPv4)) {
    throw DeviceProfileError(QStringLiteral("wifiIPv4"),
                             QStringLiteral("is not an IPv4 address in dotted form (as \"192.168.1.23\") or null"));
  }
  readFact(json, "wifiName", profile.wifiName);
  return profile;
}

std::optional<ConnectionKind> simulatedConnectionNamed(const QString& name) {
  const auto kind = parseConnectionKind(name);
  // An optional compared with a kind is false when empty, so an unknown name also ends as nullopt.
  const bool simulated = kind == ConnectionKind::Wifi || kind == ConnectionKind::Mobile || kind == ConnectionKind::None;
  return simulated ? kind : std::nullopt;
}

}  // namespace kestrix::platform
