/*
 * Keeps one process-wide analytics service in a function-local static shared_ptr. Installing
 * replaces it, and trackEvent forwards to it only while one is set.
 */
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::platform {
namespace {

std::shared_ptr<AnalyticsService>& slot() {
  static std::shared_ptr<AnalyticsService> service;
  return service;
}

}  // namespace

void installAnalyticsService(std::shared_ptr<AnalyticsService> service) {
  slot() = std::move(service);
}

std::shared_ptr<AnalyticsService> activeAnalyticsService() { return slot(); }

bool trackEvent(const QString& eventName, nlohmann::ordered_json properties) {
  // The local copy keeps this service alive through track() even if the slot is replaced during
  // the call.
  const std::shared_ptr<AnalyticsService> service = slot();
  if (!service) return false;
  service->track(eventName, std::move(properties));
  return true;
}

}  // namespace kestrix::platform
