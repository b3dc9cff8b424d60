#pragma once

#include <qcoro/qcorotask.h>

#include <memory>

#include "analytics/client/eventline_analytics.h"
#include "analytics/client/plugin.h"
#include "analytics/idfa/idfa_data.h"
#include "analytics/idfa/plugin_idfa_platform.h"

namespace kestrix::analytics {

// Enrichment plugin that asks the device for tracking authorisation. Once attached to a
// client, every answer is written into the device part of the client's context (ad-tracking
// flag, identifier, status text), where it travels with every later event until the next
// query overwrites it. Before attachment a query only asks the device (which may show the
// system's tracking prompt) and changes no context.
class PluginIdfa : public Plugin {
 public:
  explicit PluginIdfa(std::shared_ptr<PluginIdfaPlatform> platform);

  // Passes every event on unchanged, at once.
  std::optional<EventPtr> executeNow(const EventPtr& event) override { return event; }

  // Asks the platform for the tracking status; platform errors pass to the caller. When
  // attached, stores the answer in the client's context state (which persists it).
  QCoro::Task<IdfaData> getTrackingStatus();
  // Whether ad tracking is enabled after asking (getTrackingStatus).
  QCoro::Task<bool> requestTrackingPermission();

 private:
  std::shared_ptr<PluginIdfaPlatform> platform_;
};

// Takes back what PluginIdfa put into `client`'s context once the user has withdrawn
// consent: ad tracking becomes false and the advertising identifier is cleared (the
// tracking status stays). Waits for the context to load, then stores the change, which
// persists it. The client must outlive the wait.
QCoro::Task<> withdrawAdvertisingIdentifier(EventlineAnalytics& client);

}  // namespace kestrix::analytics
