#pragma once

#include <QString>

namespace kestrix::platform {

// A host that answered an ICMP echo request of a sweep.
struct IcmpHost {
  // The host's number in the swept /24 network (1 to 255).
  int number = 0;
  // Its IPv4 address in dotted form ("192.168.1.23").
  QString address;

  bool operator==(const IcmpHost&) const = default;
};

}  // namespace kestrix::platform
