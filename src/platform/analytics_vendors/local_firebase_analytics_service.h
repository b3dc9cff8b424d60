#pragma once

#include "platform/analytics_vendors/firebase_analytics_service.h"
#include "platform/analytics_vendors/local_vendor_stand_in.h"

namespace kestrix::platform {

// The mobile-analytics service on this device: every call goes to the sink (in the app a
// VendorCallLog writing fileName()), none leaves the device.
class LocalFirebaseAnalyticsService final : public FirebaseAnalyticsService, private LocalVendorStandIn {
 public:
  explicit LocalFirebaseAnalyticsService(std::shared_ptr<VendorCallSink> sink)
      : LocalVendorStandIn(std::move(sink)) {}

  static QString fileName() { return QStringLiteral("firebase_analytics_calls.jsonl"); }

  QCoro::Task<> setAnalyticsCollectionEnabled(bool enabled) override;
  QCoro::Task<> setUserId(std::optional<QString> id) override;
  QCoro::Task<> logAppOpen() override;
};

}  // namespace kestrix::platform
