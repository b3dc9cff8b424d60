#pragma once

#include <memory>

#include "analytics/client/destination_plugin.h"
#include "platform/analytics_vendors/facebook_app_events_service.h"

namespace kestrix::analytics {

// The social app-events destination (key "FacebookAppEvents"): logs every event at the
// social network's service ("Application Installed" as "MOBILE_APP_INSTALL",
// "Application Opened" as "fb_mobile_activate_app", others under their own name with
// parameters that are texts or numbers) and passes an e-mail user id on as user data. It
// reads nothing of the destination settings. Service failures are logged as warnings and
// go no further. Make it with std::make_shared.
class FacebookAppEventsDestination final : public DestinationPlugin,
                                           public std::enable_shared_from_this<FacebookAppEventsDestination> {
 public:
  explicit FacebookAppEventsDestination(std::shared_ptr<platform::FacebookAppEventsService> service);

  // The service client, for the analytics wrapper's consent switch.
  platform::FacebookAppEventsService& service() const { return *service_; }

  // The first call sets the service's user id to the anonymous id (when there is one)
  // and switches its automatic event logging off, without waiting; later calls do nothing.
  void update(const Json& settings) override;
  // Returns the event once the service has taken it.
  QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event) override;
  QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event) override;

  bool isInitialized() const { return initialized_; }

 private:
  static QCoro::Task<> initialize(std::shared_ptr<FacebookAppEventsDestination> self);

  std::shared_ptr<platform::FacebookAppEventsService> service_;
  bool initialized_ = false;
};

}  // namespace kestrix::analytics
