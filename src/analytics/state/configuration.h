#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "analytics/event/json_fields.h"
#include "analytics/flush_policies/flush_policy.h"

namespace kestrix::analytics {

// How the app sets up its analytics client. The app's wrapper sets the four options off,
// off, on, on.
struct Configuration {
  // The analytics project's write key; part of the settings path.
  QString writeKey;
  // Debug-level log lines are printed.
  bool debug = false;
  // The flag sent with the native context query.
  bool collectDeviceId = false;
  // Install, update, open and background events are tracked.
  bool trackApplicationLifecycleEvents = true;
  // Deep links reported by the native side are tracked.
  bool trackDeepLinks = true;
  std::vector<std::shared_ptr<FlushPolicy>> flushPolicies;
  // The destination settings used whenever the settings fetch fails.
  Json defaultIntegrationSettings = Json::object();
  // Host and path prefix of the settings endpoint ("<host>/v1"); without a scheme it is
  // reached over https, an "http://" prefix is accepted for loopback test servers.
  QString settingsHost;
};

}  // namespace kestrix::analytics
