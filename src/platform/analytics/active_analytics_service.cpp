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

}  // namespace kestrix::platform
