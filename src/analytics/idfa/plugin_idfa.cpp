/*
 * Asks the platform for tracking authorisation and, when the plugin has a client, copies the
 * answer into the device part of the context state. The withdraw function clears the flag and
 * identifier after consent is withdrawn. Both wait for the current context, change a copy and set
 * it back.
 */
#include "analytics/idfa/plugin_idfa.h"

#include <utility>

#include "analytics/client/eventline_analytics.h"
#include "analytics/event/context.h"

namespace kestrix::analytics {

PluginIdfa::PluginIdfa(std::shared_ptr<PluginIdfaPlatform> platform)
    : Plugin(PluginType::enrichment), platform_(std::move(platform)) {}

QCoro::Task<IdfaData> PluginIdfa::getTrackingStatus() {
  // A platform error leaves this coroutine here, before any context change.
  QCoro::Task<NativeIdfaData> asking = platform_->getTrackingAuthorizationStatus();
  const NativeIdfaData answer = co_await std::move(asking);
  // An absent flag counts as false, both in the context and in the result.
  const bool adTrackingEnabled = answer.adTrackingEnabled.value_or(false);

  // The client is looked up only after the answer arrives, so attaching during the wait still
  // counts.
  if (EventlineAnalytics* client = analytics()) {
    ContextState& contextState = client->state().context();
    QCoro::Task<ContextState::Value> reading = contextState.state();
    const ContextState::Value current = co_await std::move(reading);
    // The slice's value is shared with its readers: change a copy and set that.
    Context context = *current;
    context.device.adTrackingEnabled = adTrackingEnabled;
    // An absent identifier clears the stored one.
    context.device.advertisingId = answer.advertisingId;
    // A present status is stored as its text, such as "TrackingStatus.denied"; an absent one
    // clears the stored text.
    context.device.trackingStatus = answer.trackingStatus
                                        ? std::optional(trackingStatusText(*answer.trackingStatus))
                                        : std::nullopt;
    contextState.setState(std::move(context));
  }
  co_return IdfaData{adTrackingEnabled};
}

QCoro::Task<bool> PluginIdfa::requestTrackingPermission() {
  QCoro::Task<IdfaData> asking = getTrackingStatus();
  const IdfaData data = co_await std::move(asking);
  co_return data.adTrackingEnabled;
}

QCoro::Task<> withdrawAdvertisingIdentifier(EventlineAnalytics& client) {
  ContextState& contextState = client.state().context();
  QCoro::Task<ContextState::Value> reading = contextState.state();
  const ContextState::Value current = co_await std::move(reading);
  // trackingStatus is left as it was.
  Context context = *current;
  context.device.adTrackingEnabled = false;
  context.device.advertisingId.reset();
  contextState.setState(std::move(context));
}

}  // namespace kestrix::analytics
