#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace kestrix::platform {

// A kind of active network connection. A device can have several at once (Wi-Fi and
// mobile data); `None` alone means no connection at all.
enum class ConnectionKind { Bluetooth, Wifi, Ethernet, Mobile, None, Vpn, Other };

// "bluetooth", "wifi", "ethernet", "mobile", "none", "vpn", "other".
QString connectionKindName(ConnectionKind kind);
// The kind of one of those names; nullopt for any other text.
std::optional<ConnectionKind> parseConnectionKind(const QString& name);
// "[wifi, mobile]", for log lines.
QString describeConnectionKinds(const QList<ConnectionKind>& kinds);

}  // namespace kestrix::platform

Q_DECLARE_METATYPE(kestrix::platform::ConnectionKind)
