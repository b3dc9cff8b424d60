#pragma once

#include "platform/analytics_vendors/facebook_app_events_service.h"
#include "platform/analytics_vendors/local_vendor_stand_in.h"

namespace kestrix::platform {

// The social network's app-events service on this device: every call goes to the sink (in
// the app a VendorCallLog writing fileName()), none leaves the device.
class LocalFacebookAppEventsService final : public FacebookAppEventsService, private LocalVendorStandIn {
 public:
  explicit LocalFacebookAppEventsService(std::shared_ptr<VendorCallSink> sink)
      : LocalVendorStandIn(std::move(sink)) {}

  static QString fileName() { return QStringLiteral("facebook_app_events_calls.jsonl"); }

  QCoro::Task<> setUserId(QString id) override;
  QCoro::Task<> setAutoLogAppEventsEnabled(bool enabled) override;
  QCoro::Task<> logEvent(QString eventName, nlohmann::ordered_json parameters) override;
  QCoro::Task<> setUserData(std::optional<QString> email) override;
  QCoro::Task<> setAdvertiserTracking(bool enabled, bool collectId) override;
};

}  // namespace kestrix::platform
