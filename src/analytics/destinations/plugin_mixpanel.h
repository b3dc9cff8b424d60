#pragma once

#include <memory>
#include <optional>

#include "analytics/client/destination_plugin.h"
#include "kestrix_core/config/product_facades.h"
#include "platform/analytics_vendors/mixpanel_service.h"
#include "platform/async/shared_task.h"

namespace kestrix::analytics {

// The product-analytics destination (key "Mixpanel"): every event goes to the service
// with its properties reduced by minimizeEventProperties() and the user's id as
// "distinct_id" and "$user_id"; identify events name the user and set the people
// properties "$email", "$name" and "is_debug_build". It reads nothing of the destination
// settings. Service failures are logged as warnings and go no further; the event goes on
// unchanged. Make it with std::make_shared.
class PluginMixpanel final : public DestinationPlugin, public std::enable_shared_from_this<PluginMixpanel> {
 public:
  PluginMixpanel(core::MixpanelConfig config, std::shared_ptr<platform::MixpanelService> service);

  // The first call starts the service's initialisation (super properties "is_staging",
  // "session_id", "$device_id"; then the service's own logging and IP geolocation off);
  // later calls do nothing. The guard and the pending initialisation are set before
  // anything is awaited, so two updates in a row initialise once.
  void update(const Json& settings) override;
  // Wait for a pending initialisation, start the sending without waiting for it and
  // return the event unchanged. An event that comes before the first update finds no
  // service and is not sent (a warning says so).
  QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event) override;
  QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event) override;

  bool hasInitialized() const { return hasInitialized_; }

 private:
  static QCoro::Task<> initialize(std::shared_ptr<PluginMixpanel> self);
  static QCoro::Task<> trackAsync(std::shared_ptr<PluginMixpanel> self, QString eventName,
                                  std::optional<QString> distinctId, Json properties);
  static QCoro::Task<> identifyAsync(std::shared_ptr<PluginMixpanel> self, std::optional<QString> userId,
                                     std::optional<UserTraits> traits);
  // Waits for the pending initialisation, if any; its failure has been logged already.
  QCoro::Task<> initialization() const;
  void requireService() const;

  std::shared_ptr<platform::MixpanelService> service_;
  core::MixpanelConfig config_;
  bool hasInitialized_ = false;
  bool serviceReady_ = false;
  std::optional<platform::SharedTask<void>> pendingInitialization_;
};

}  // namespace kestrix::analytics
