#pragma once

#include <memory>

#include "analytics/client/destination_plugin.h"
#include "platform/analytics_vendors/firebase_analytics_service.h"

namespace kestrix::analytics {

// The mobile-analytics destination (key "Firebase"): only "Application Opened" reaches the
// service, as its standard app-open event; identify events set the service's user id,
// which starts as the anonymous id. It reads nothing of the destination settings. Service
// calls are not waited for: their failures are logged as warnings and go no further. Make
// it with std::make_shared.
class PluginFirebase final : public DestinationPlugin, public std::enable_shared_from_this<PluginFirebase> {
 public:
  explicit PluginFirebase(std::shared_ptr<platform::FirebaseAnalyticsService> service);

  // The first call switches the service's collection on and then sets its user id to the
  // anonymous id; later calls do nothing.
  void update(const Json& settings) override;
  // Both start the service's call and answer at once, without waiting for it.
  std::optional<EventPtr> trackNow(const std::shared_ptr<TrackEvent>& event) override;
  std::optional<EventPtr> identifyNow(const std::shared_ptr<IdentifyEvent>& event) override;

 private:
  static QCoro::Task<> initialize(std::shared_ptr<PluginFirebase> self);
  static QCoro::Task<> logAppOpen(std::shared_ptr<PluginFirebase> self);
  static QCoro::Task<> setUserId(std::shared_ptr<PluginFirebase> self, std::optional<QString> id);

  std::shared_ptr<platform::FirebaseAnalyticsService> service_;
  bool hasInitialized_ = false;
};

}  // namespace kestrix::analytics
