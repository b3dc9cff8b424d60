#include "platform/local_network/local_network_permission_gate.h"

namespace kestrix::platform {

QCoro::Task<bool> LocalNetworkPermissionGate::granted() {
  co_return co_await permissions_.request(Permission::localNetwork) == PermissionStatus::granted;
}

QCoro::Task<QList<IcmpHost>> LocalNetworkPermissionGate::sweep(IcmpSweepRequest request) {
  if (!co_await granted()) co_return QList<IcmpHost>{};
  co_return co_await sweeper_.sweep(request);
}

QCoro::Task<ProbeOutcome> LocalNetworkPermissionGate::fetchStatus(Subnet24 subnet, int number) {
  if (!co_await granted()) co_return ProbeOutcome{std::nullopt, ProbeFailure::accessDenied};
  co_return co_await prober_.fetchStatus(subnet, number);
}

QCoro::Task<ProbeOutcome> LocalNetworkPermissionGate::tryConnect(Subnet24 subnet, int number) {
  if (!co_await granted()) co_return ProbeOutcome{std::nullopt, ProbeFailure::accessDenied};
  co_return co_await prober_.tryConnect(subnet, number);
}

}  // namespace kestrix::platform
