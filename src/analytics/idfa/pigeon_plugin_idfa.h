#pragma once

#include "analytics/idfa/native_idfa_api.h"
#include "analytics/idfa/plugin_idfa_platform.h"
#include "platform/channels/binary_messenger.h"

namespace kestrix::analytics {

// The platform of the advertising-identifier plugin over the native side's channel.
class PigeonPluginIdfa : public PluginIdfaPlatform {
 public:
  // `messenger` (the engine's App-side messenger) must outlive this and its queries.
  explicit PigeonPluginIdfa(platform::BinaryMessenger& messenger) : api_(messenger) {}

  QCoro::Task<NativeIdfaData> getTrackingAuthorizationStatus() override;

 private:
  NativeIdfaApi api_;
};

}  // namespace kestrix::analytics
