/*
 * Fills the client configuration the wrapper uses, combining three flush policies and reading the
 * keys and hosts from settings.
 */
#include "analytics/wrapper/client_configuration.h"

#include <chrono>

#include "analytics/client/eventline_settings.h"
#include "analytics/flush_policies/count_flush_policy.h"
#include "analytics/flush_policies/startup_flush_policy.h"
#include "analytics/flush_policies/timer_flush_policy.h"
#include "analytics/wrapper/default_integration_settings.h"

namespace kestrix::analytics {

Configuration clientConfiguration(platform::Clock& clock) {
  Configuration configuration;
  configuration.writeKey = eventlineWriteKey();
  configuration.debug = false;
  configuration.collectDeviceId = false;
  configuration.trackApplicationLifecycleEvents = true;
  configuration.trackDeepLinks = true;
  // The three policies are separate shared objects: a flush after 10 events, one at start-up, and
  // one every 5000 ms of the given clock.
  configuration.flushPolicies = {
      std::make_shared<CountFlushPolicy>(10),
      std::make_shared<StartupFlushPolicy>(),
      std::make_shared<TimerFlushPolicy>(clock, std::chrono::milliseconds(5000)),
  };
  configuration.defaultIntegrationSettings = defaultIntegrationSettings();
  configuration.settingsHost = eventlineSettingsHost();
  return configuration;
}

}  // namespace kestrix::analytics
