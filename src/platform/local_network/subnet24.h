#pragma once

#include <QHostAddress>
#include <QString>

namespace kestrix::platform {

// An IPv4 /24 network (the device's Wi-Fi subnet): the addresses a.b.c.0 to a.b.c.255.
// The local-network sweep and probe form their addresses only through it, so they never
// reach a host outside the network they were given.
class Subnet24 {
 public:
  // The /24 network holding `address`, a dotted IPv4 address ("192.168.1.23" gives
  // 192.168.1). Throws std::invalid_argument for any other text.
  static Subnet24 of(const QString& address);

  // "192.168.1".
  QString prefix() const;
  // The address of host `number` (0 to 255) of this network; throws std::out_of_range
  // for another number.
  QHostAddress host(int number) const;
  // Whether `address` lies in this network.
  bool contains(const QHostAddress& address) const;

  bool operator==(const Subnet24&) const = default;

 private:
  explicit Subnet24(quint32 base) : base_(base) {}

  quint32 base_;
};

}  // namespace kestrix::platform
