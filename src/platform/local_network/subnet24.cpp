/*
 * Derives a /24 network from dotted IPv4 text and forms, prints and tests its addresses by masking
 * a 32-bit base.
 */
#include "platform/local_network/subnet24.h"

#include <stdexcept>

namespace kestrix::platform {

Subnet24 Subnet24::of(const QString& address) {
  QHostAddress parsed;
  // QHostAddress also takes shortened forms ("10.1"); a Wi-Fi address has four parts.
  if (address.count(u'.') != 3 || !parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol) {
    throw std::invalid_argument("Not an IPv4 address; no /24 network can be derived from it");
  }
  return Subnet24(parsed.toIPv4Address() & 0xFFFFFF00u);
}

QString Subnet24::prefix() const {
  // Shifts the base's top three bytes into dotted form and leaves out the host byte, which is
  // zero.
  return QStringLiteral("%1.%2.%3").arg(base_ >> 24).arg((base_ >> 16) & 0xFF).arg((base_ >> 8) & 0xFF);
}

QHostAddress Subnet24::host(int number) const {
  if (number < 0 || number > 255) throw std::out_of_range("A /24 network has hosts 0 to 255");
  return QHostAddress(base_ | quint32(number));
}

bool Subnet24::contains(const QHostAddress& address) const {
  bool ok = false;
  const quint32 ipv4 = address.toIPv4Address(&ok);
  // ok is false for an address that is not IPv4, so such an address lies in no network.
  return ok && (ipv4 & 0xFFFFFF00u) == base_;
}

}  // namespace kestrix::platform
