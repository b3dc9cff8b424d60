/*
 * Gives each of the four vendor services its own RecordingVendorCalls. A test passes the service
 * object to the code under test and inspects that service's calls through the matching *Calls
 * pointer. Each recording member is declared, and so initialized, before the service that receives
 * it in its constructor.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/analytics_vendors/local_apps_flyer_service.h"
#include "platform/analytics_vendors/local_facebook_app_events_service.h"
#include "platform/analytics_vendors/local_firebase_analytics_service.h"
#include "platform/analytics_vendors/local_mixpanel_service.h"
#include "platform/analytics_vendors/recording_vendor_calls.h"

namespace kestrix::analytics::test {

// The four outside services as local stand-ins whose calls are recorded, one recording
// each; the attribution service answers only when a test delivers an answer.
struct RecordedVendors {
  using Calls = platform::RecordingVendorCalls;

  std::shared_ptr<Calls> mixpanelCalls = std::make_shared<Calls>();
  std::shared_ptr<Calls> firebaseCalls = std::make_shared<Calls>();
  std::shared_ptr<Calls> appsFlyerCalls = std::make_shared<Calls>();
  std::shared_ptr<Calls> facebookCalls = std::make_shared<Calls>();
  std::shared_ptr<platform::LocalMixpanelService> mixpanel =
      std::make_shared<platform::LocalMixpanelService>(mixpanelCalls);
  std::shared_ptr<platform::LocalFirebaseAnalyticsService> firebase =
      std::make_shared<platform::LocalFirebaseAnalyticsService>(firebaseCalls);
  // Unlike the other three, this service also takes a second argument, given here as std::nullopt.
  std::shared_ptr<platform::LocalAppsFlyerService> appsFlyer =
      std::make_shared<platform::LocalAppsFlyerService>(appsFlyerCalls, std::nullopt);
  std::shared_ptr<platform::LocalFacebookAppEventsService> facebook =
      std::make_shared<platform::LocalFacebookAppEventsService>(facebookCalls);
};

}  // namespace kestrix::analytics::test
