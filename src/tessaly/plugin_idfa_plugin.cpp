/*
 * Answers a tracking-authorisation request by asking the services for a status and mapping it to
 * TrackingStatus. It then fills in the identifier: the advertising identifier when authorised, the
 * vendor identifier otherwise. registerWithRegistrar installs a fresh plugin as the channel's api.
 * Each request completes from the services' callback.
 */
#include "tessaly/plugin_idfa_plugin.h"

#include "tessaly/native_idfa_api_setup.h"

namespace kestrix::tessaly {
namespace {

std::optional<QString> uuidText(const std::optional<QUuid>& uuid) {
  if (!uuid) return std::nullopt;
  // Text without braces, upper-cased, to give the upper-case 8-4-4-4-12 form the record carries.
  return uuid->toString(QUuid::WithoutBraces).toUpper();
}

TrackingStatus trackingStatusOf(TrackingAuthorizationStatus status) {
  switch (status) {
    case TrackingAuthorizationStatus::authorized:
      return TrackingStatus::authorized;
    case TrackingAuthorizationStatus::denied:
      return TrackingStatus::denied;
    case TrackingAuthorizationStatus::notDetermined:
      return TrackingStatus::notDetermined;
    case TrackingAuthorizationStatus::restricted:
      return TrackingStatus::restricted;
  }
  // A raw status outside the four enumerators falls past the switch and reads as unknown.
  return TrackingStatus::unknown;
}

}  // namespace

PluginIdfaPlugin::PluginIdfaPlugin(std::shared_ptr<TrackingServices> services)
    : services_(std::move(services)) {}

void PluginIdfaPlugin::registerWithRegistrar(PluginRegistrar& registrar,
                                             std::shared_ptr<TrackingServices> services) {
  NativeIdfaApiSetup::setUp(registrar.messenger(),
                            std::make_shared<PluginIdfaPlugin>(std::move(services)));
}

void PluginIdfaPlugin::getTrackingAuthorizationStatus(Completion completion) {
  services_->requestTrackingAuthorization(
      [services = services_,
       completion = std::move(completion)](TrackingAuthorizationStatus status) {
        NativeIdfaData data;
        data.trackingStatus = trackingStatusOf(status);
        // Always set from the mapped status, so the dereference on the next line never meets an
        // absent value.
        data.adTrackingEnabled = data.trackingStatus == TrackingStatus::authorized;
        // When not authorised (denied, restricted or not determined), the vendor identifier is
        // sent instead; it may itself be absent.
        data.advertisingId = *data.adTrackingEnabled ? uuidText(services->advertisingIdentifier())
                                                     : fallbackValue(*services);
        // The completion runs exactly once, on whichever thread the services report the status.
        completion(std::move(data));
      });
}

std::optional<QString> PluginIdfaPlugin::fallbackValue(const TrackingServices& services) {
  return uuidText(services.identifierForVendor());
}

}  // namespace kestrix::tessaly
