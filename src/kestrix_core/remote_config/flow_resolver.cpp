/*
 * Enables the scan variant only when the attribution has an iteration label equal, case included,
 * to kScanFlowIteration.
 */
#include "kestrix_core/remote_config/flow_resolver.h"

namespace kestrix::core {

bool FlowResolver::isScanFlowEnabled() const {
  const std::optional<QString> iteration = attribution_.getIteration();
  return iteration && *iteration == QLatin1String(kScanFlowIteration);
}

}  // namespace kestrix::core
