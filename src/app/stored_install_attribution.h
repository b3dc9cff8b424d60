#pragma once

#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "kestrix_core/remote_config/install_attribution_source.h"

namespace kestrix::app {

// The stored install attribution, for the flow resolver.
class StoredInstallAttribution final : public core::InstallAttributionSource {
 public:
  bool isOrganic() const override { return core::UserAttribution::isOrganic(); }
  std::optional<QString> getIteration() const override { return core::UserAttribution::getIteration(); }
};

}  // namespace kestrix::app
