#pragma once

#include <qcoro/qcorotask.h>

#include "platform/local_network/probe_outcome.h"
#include "platform/local_network/subnet24.h"

namespace kestrix::platform {

// Plain-HTTP probes of hosts of the device's local network, on one port. Deliberately not
// the App's HTTP client (whose policy allows https only): devices on a home network serve
// plain HTTP. Addresses are formed from a /24 network and a host number, so a probe never
// leaves that network. Used on the UI thread; never throws for what a host does.
class HttpStatusProber {
 public:
  virtual ~HttpStatusProber() = default;

  // GET "/" of host `number` of `subnet`: the status of the answer's status line, or the
  // failure (a host that does not accept the connection quickly, or does not answer in
  // time, fails with timedOut).
  virtual QCoro::Task<ProbeOutcome> fetchStatus(Subnet24 subnet, int number) = 0;
  // Opens a connection to host `number` of `subnet` and closes it at once, sending nothing:
  // an empty outcome when it opened, else the failure.
  virtual QCoro::Task<ProbeOutcome> tryConnect(Subnet24 subnet, int number) = 0;
  // The port every probe goes to, where a device that answered serves its page.
  virtual quint16 port() const = 0;
};

}  // namespace kestrix::platform
