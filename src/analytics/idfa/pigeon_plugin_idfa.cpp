/*
 * Forwards the tracking query to the channel API, whose exceptions reach the caller.
 */
#include "analytics/idfa/pigeon_plugin_idfa.h"

namespace kestrix::analytics {

QCoro::Task<NativeIdfaData> PigeonPluginIdfa::getTrackingAuthorizationStatus() {
  return api_.getTrackingAuthorizationStatus();
}

}  // namespace kestrix::analytics
