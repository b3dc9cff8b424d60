#pragma once

#include <memory>

#include "analytics/destinations/apps_flyer_destination.h"
#include "platform/analytics_vendors/apps_flyer_service.h"
#include "platform/analytics_vendors/facebook_app_events_service.h"
#include "platform/analytics_vendors/firebase_analytics_service.h"
#include "platform/analytics_vendors/mixpanel_service.h"

namespace kestrix::analytics {

// What the wrapper's destinations hand their events to: the four outside services, and
// install attribution for the attribution service's install-conversion data.
struct DestinationServices {
  std::shared_ptr<platform::AppsFlyerService> appsFlyer;
  std::shared_ptr<platform::FacebookAppEventsService> facebook;
  std::shared_ptr<platform::FirebaseAnalyticsService> firebase;
  std::shared_ptr<platform::MixpanelService> mixpanel;
  AppsFlyerDestination::ConversionDataSink installAttribution;
};

}  // namespace kestrix::analytics
