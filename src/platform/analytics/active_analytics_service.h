#pragma once

#include <memory>

#include "platform/analytics/analytics_service.h"

namespace kestrix::platform {

// The process-wide analytics service. The app installs it at start; until then
// activeAnalyticsService() answers null.
void installAnalyticsService(std::shared_ptr<AnalyticsService> service);
std::shared_ptr<AnalyticsService> activeAnalyticsService();

// Hands the event to the service in force; false (nothing sent) when none is installed.
bool trackEvent(const QString& eventName, nlohmann::ordered_json properties);

}  // namespace kestrix::platform
