/*
 * Maps each ConnectionKind to its wire name and back, and formats lists of kinds for logs.
 * parseConnectionKind finds a kind by naming every kind in turn through connectionKindName, so the
 * switch there is the only place a name is spelt and both directions stay in step.
 */
#include "platform/connectivity/connection_kind.h"

#include <QStringList>

namespace kestrix::platform {

QString connectionKindName(ConnectionKind kind) {
  switch (kind) {
    case ConnectionKind::Bluetooth:
      return QStringLiteral("bluetooth");
    case ConnectionKind::Wifi:
      return QStringLiteral("wifi");
    case ConnectionKind::Ethernet:
      return QStringLiteral("ethernet");
    case ConnectionKind::Mobile:
      return QStringLiteral("mobile");
    case ConnectionKind::None:
      return QStringLiteral("none");
    case ConnectionKind::Vpn:
      return QStringLiteral("vpn");
    // Other leaves the switch and shares the final return, so any value not named by a case also
    // reads as "other".
    case ConnectionKind::Other:
      break;
  }
  return QStringLiteral("other");
}

std::optional<ConnectionKind> parseConnectionKind(const QString& name) {
  for (const ConnectionKind kind : {ConnectionKind::Bluetooth, ConnectionKind::Wifi, ConnectionKind::Ethernet,
                                    ConnectionKind::Mobile, ConnectionKind::None, ConnectionKind::Vpn,
                                    ConnectionKind::Other}) {
    // The match is exact and case-sensitive: "WiFi" or " wifi" gives nullopt.
    if (connectionKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

QString describeConnectionKinds(const QList<ConnectionKind>& kinds) {
  QStringList names;
  for (ConnectionKind kind : kinds) names.append(connectionKindName(kind));
  // An empty list gives "[]"; [Wifi, Mobile] gives "[wifi, mobile]".
  return u'[' + names.join(QStringLiteral(", ")) + u']';
}

}  // namespace kestrix::platform
