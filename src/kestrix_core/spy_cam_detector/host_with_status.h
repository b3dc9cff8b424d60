#pragma once

#include <QUrl>

#include "platform/local_network/icmp_host.h"

namespace kestrix::core {

// One device a sweep found: the host that answered the ping, whether its web server answered
// the probe with status 200, and the port it was probed on.
struct HostWithStatus {
  platform::IcmpHost host;
  bool isSuspicious = false;
  quint16 port = 80;

  // The device's own page: "http://" and the address, with the probed port unless it is 80.
  QUrl pageUrl() const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.address);
    if (port != 80) url.setPort(port);
    return url;
  }

  bool operator==(const HostWithStatus&) const = default;
};

}  // namespace kestrix::core
