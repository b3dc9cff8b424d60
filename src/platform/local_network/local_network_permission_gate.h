#pragma once

#include "platform/local_network/http_status_prober.h"
#include "platform/local_network/icmp_sweeper.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::platform {

// The phone's gate on the local network, for a host that has none (Linux lets every program
// reach its networks): each sweep and probe first asks for the local-network permission,
// which prompts on first use as the phone does on the first local connection. While it is
// not granted, a sweep finds nobody (the phone drops the packets) and a probe fails with
// accessDenied, without any traffic.
class LocalNetworkPermissionGate final : public IcmpSweeper, public HttpStatusProber {
 public:
  LocalNetworkPermissionGate(PermissionService& permissions, IcmpSweeper& sweeper, HttpStatusProber& prober)
      : permissions_(permissions), sweeper_(sweeper), prober_(prober) {}

  QCoro::Task<QList<IcmpHost>> sweep(IcmpSweepRequest request) override;
  QCoro::Task<ProbeOutcome> fetchStatus(Subnet24 subnet, int number) override;
  QCoro::Task<ProbeOutcome> tryConnect(Subnet24 subnet, int number) override;
  quint16 port() const override { return prober_.port(); }

 private:
  QCoro::Task<bool> granted();

  PermissionService& permissions_;
  IcmpSweeper& sweeper_;
  HttpStatusProber& prober_;
};

}  // namespace kestrix::platform
