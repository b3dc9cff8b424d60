#pragma once

#include <QList>

#include <qcoro/qcorotask.h>

#include "platform/local_network/icmp_host.h"
#include "platform/local_network/icmp_sweep_request.h"

namespace kestrix::platform {

// Pings every host of a range of a /24 network once. Used on the UI thread.
class IcmpSweeper {
 public:
  virtual ~IcmpSweeper() = default;

  // The hosts that replied within the request's time-out, in ascending host number. Throws
  // IcmpUnavailableException when the device lets the App open no ICMP socket and
  // std::system_error when it sends none of the echo requests (no route to the network):
  // the network could not be checked, which is not the same as a network without devices;
  // std::invalid_argument for a host range outside 0 to 255.
  virtual QCoro::Task<QList<IcmpHost>> sweep(IcmpSweepRequest request) = 0;
};

}  // namespace kestrix::platform
