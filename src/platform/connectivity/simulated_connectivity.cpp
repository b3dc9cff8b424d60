#include "platform/connectivity/simulated_connectivity.h"

namespace kestrix::platform {

// Counts every check, failing ones included, before throwing the set failure or answering
// current().
QCoro::Task<QList<ConnectionKind>> SimulatedConnectivity::checkConnectivity() {
  ++checks_;
  if (failure_) std::rethrow_exception(failure_);
  co_return current();
}

}  // namespace kestrix::platform
