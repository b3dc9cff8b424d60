#pragma once

#include "kestrix_core/remote_config/install_attribution_source.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "kestrix_core/remote_config/scan_results_source.h"

namespace kestrix::core {

// Answers the questions that choose the first screen and the onboarding variant. Keeps no
// state: answers follow the remote flags, the attribution and the dashboard's scan record.
// The dashboard and the attribution must outlive the resolver.
class FlowResolver {
 public:
  FlowResolver(const ScanResultsSource& dashboard, RemoteConfig remoteConfig,
               const InstallAttributionSource& attribution)
      : dashboard_(dashboard), remoteConfig_(std::move(remoteConfig)), attribution_(attribution) {}

  static constexpr char kScanFlowIteration[] = "in-app-scan-flow";

  // A signed-out user sees the onboarding (else the sign-in flow).
  bool needShowInAppOnboarding() const { return remoteConfig_.isInAppFlowEnabled(); }
  // The onboarding shows its login button to organic installs only.
  bool isLoginButtonVisible() const { return attribution_.isOrganic(); }
  // The sign-in flow opens in its sign-in mode.
  bool isSignUp() const { return false; }
  // A signed-in user goes through the activation walkthrough until a full scan is recorded.
  bool needShowActivationFlow() const { return !dashboard_.hasScanResults(); }
  // The scan variant of the onboarding is used for the "in-app-scan-flow" iteration.
  bool isScanFlowEnabled() const;

 private:
  const ScanResultsSource& dashboard_;
  RemoteConfig remoteConfig_;
  const InstallAttributionSource& attribution_;
};

}  // namespace kestrix::core
