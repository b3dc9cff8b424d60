#pragma once

#include "platform/local_network/icmp_host.h"

namespace kestrix::core {

// One device a sweep found: the host that answered the ping, and whether its web server
// answered the probe with status 200.
struct HostWithStatus {
  platform::IcmpHost host;
  bool isSuspicious = false;

  bool operator==(const HostWithStatus&) const = default;
};

}  // namespace kestrix::core
