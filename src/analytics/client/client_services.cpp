/*
 * Builds the analytics client's surroundings for the running app from the given messenger, HTTP
 * client and token source, and fills in the system clock and the app-wide lifecycle; the timeouts
 * keep their defaults.
 */
#include "analytics/client/client_services.h"

#include "analytics/lifecycle/life_cycle_impl.h"
#include "analytics/native_context/analytics_platform_impl.h"

namespace kestrix::analytics {

ClientServices ClientServices::forApp(platform::BinaryMessenger& messenger,
                                      std::shared_ptr<platform::HttpClient> http,
                                      DeviceTokenSource deviceToken) {
  ClientServices services;
  services.platform = std::make_shared<AnalyticsPlatformImpl>(messenger);
  services.http = std::move(http);
  services.clock = &platform::Clock::system();
  services.lifecycle = LifeCycleImpl::lifecycle();
  services.deviceToken = std::move(deviceToken);
  return services;
}

}  // namespace kestrix::analytics
