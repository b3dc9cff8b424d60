#include "platform/local_network/local_network_permission_gate.h"

namespace kestrix::platform {

// GCC 12 miscompiles co_await inside a larger expression (a negation, a comparison): each
// awaited value is kept in a variable of its own first.

QCoro::Task<bool> LocalNetworkPermissionGate::granted() {
  const PermissionStatus status = co_await permissions_.request(Permission::localNetwork);
  co_return status == PermissionStatus::granted;
}

QCoro::Task<QList<IcmpHost>> LocalNetworkPermissionGate::sweep(IcmpSweepRequest request) {
  const bool allowed = co_await granted();
  if (!allowed) co_return QList<IcmpHost>{};
  QList<IcmpHost> hosts = co_await sweeper_.sweep(request);
  co_return hosts;
}

QCoro::Task<ProbeOutcome> LocalNetworkPermissionGate::fetchStatus(Subnet24 subnet, int number) {
  const bool allowed = co_await granted();
  if (!allowed) co_return ProbeOutcome{std::nullopt, ProbeFailure::accessDenied};
  const ProbeOutcome outcome = co_await prober_.fetchStatus(subnet, number);
  co_return outcome;
}

QCoro::Task<ProbeOutcome> LocalNetworkPermissionGate::tryConnect(Subnet24 subnet, int number) {
  const bool allowed = co_await granted();
  if (!allowed) co_return ProbeOutcome{std::nullopt, ProbeFailure::accessDenied};
  const ProbeOutcome outcome = co_await prober_.tryConnect(subnet, number);
  co_return outcome;
}

}  // namespace kestrix::platform
