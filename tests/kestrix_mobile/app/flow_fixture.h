/*
 * Stands in for both the scan-results source and the install-attribution source of a FlowResolver,
 * with the test setting the two answers as plain fields. It also builds a resolver whose remote
 * config holds only the in-app-flow switch.
 */
#pragma once

#include "kestrix_core/remote_config/flow_resolver.h"
#include "platform/remote_config/remote_config_value.h"

// The resolver's inputs, set by the test.
struct FlowInputs : kestrix::core::ScanResultsSource, kestrix::core::InstallAttributionSource {
  bool scanned = false;
  bool organic = true;
  bool hasScanResults() const override { return scanned; }
  bool isOrganic() const override { return organic; }
  std::optional<QString> getIteration() const override { return std::nullopt; }

  kestrix::core::FlowResolver resolver(bool inAppFlow) const {
    kestrix::platform::RemoteConfigValues values;
    values.insert("is_in_app_flow_enabled", kestrix::platform::RemoteConfigValue::fromBool(inAppFlow));
    return kestrix::core::FlowResolver(*this, kestrix::core::RemoteConfig(values), *this);
  }
};
