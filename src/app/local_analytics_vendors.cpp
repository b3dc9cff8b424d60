/*
 * Builds the outside analytics destinations from the application-support directory and the active
 * device profile. Each service gets its own call log there, named by that service. The attribution
 * service also gets the profile's conversion answer.
 */
#include "app/local_analytics_vendors.h"

#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "platform/analytics_vendors/attribution_device_profile.h"
#include "platform/analytics_vendors/local_apps_flyer_service.h"
#include "platform/analytics_vendors/local_facebook_app_events_service.h"
#include "platform/analytics_vendors/local_firebase_analytics_service.h"
#include "platform/analytics_vendors/local_mixpanel_service.h"
#include "platform/analytics_vendors/vendor_call_log.h"
#include "platform/device/active_device_profile.h"

namespace kestrix::app {

analytics::DestinationServices localAnalyticsVendors(const platform::AppPaths& paths) {
  const QString directory = paths.applicationSupportDir();
  // Captures directory by reference, which holds only because every call happens before this
  // function returns.
  auto logIn = [&directory](const QString& fileName) {
    return std::make_shared<platform::VendorCallLog>(directory, fileName);
  };
  const platform::AttributionDeviceProfile attribution =
      platform::AttributionDeviceProfile::fromJson(platform::activeDeviceProfile().json);
  // The aggregate is filled by position, so this order follows DestinationServices' members; the
  // last entry is the attribution setter function itself, not a service.
  return analytics::DestinationServices{
      std::make_shared<platform::LocalAppsFlyerService>(logIn(platform::LocalAppsFlyerService::fileName()),
                                                        attribution.conversionAnswer),
      std::make_shared<platform::LocalFacebookAppEventsService>(
          logIn(platform::LocalFacebookAppEventsService::fileName())),
      std::make_shared<platform::LocalFirebaseAnalyticsService>(
          logIn(platform::LocalFirebaseAnalyticsService::fileName())),
      std::make_shared<platform::LocalMixpanelService>(logIn(platform::LocalMixpanelService::fileName())),
      core::UserAttribution::setAppsflyerAttr};
}

}  // namespace kestrix::app
