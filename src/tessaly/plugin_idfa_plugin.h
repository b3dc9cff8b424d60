#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "tessaly/native_idfa_api.h"
#include "tessaly/plugin_registrar.h"
#include "tessaly/tracking_services.h"

namespace kestrix::tessaly {

// The advertising-identifier plugin: answers the app's tracking-authorisation request with
// the tracking status and an identifier, the advertising identifier when tracking is
// authorised and the vendor identifier otherwise. It keeps no state between requests.
class PluginIdfaPlugin : public NativeIdfaApi {
 public:
  explicit PluginIdfaPlugin(std::shared_ptr<TrackingServices> services);

  // Called by the host at start: installs one plugin over `services` as the handler of the
  // tracking-authorisation channel on the registrar's messenger.
  static void registerWithRegistrar(PluginRegistrar& registrar,
                                    std::shared_ptr<TrackingServices> services);

  // Requests authorisation and completes, always with a record, on the thread on which the
  // services report the status.
  void getTrackingAuthorizationStatus(Completion completion) override;

  // The vendor identifier in upper-case UUID text; none when the system has none.
  static std::optional<QString> fallbackValue(const TrackingServices& services);

 private:
  std::shared_ptr<TrackingServices> services_;
};

}  // namespace kestrix::tessaly
