#pragma once

#include "platform/analytics_vendors/local_vendor_stand_in.h"
#include "platform/analytics_vendors/mixpanel_service.h"

namespace kestrix::platform {

// The product-analytics service on this device: every call goes to the sink (in the app
// a VendorCallLog writing fileName()), none leaves the device.
class LocalMixpanelService final : public MixpanelService, private LocalVendorStandIn {
 public:
  explicit LocalMixpanelService(std::shared_ptr<VendorCallSink> sink) : LocalVendorStandIn(std::move(sink)) {}

  static QString fileName() { return QStringLiteral("mixpanel_calls.jsonl"); }

  QCoro::Task<> init(Options options) override;
  void setLoggingEnabled(bool enabled) override;
  void setUseIpAddressForGeolocation(bool use) override;
  QCoro::Task<> track(QString eventName, nlohmann::ordered_json properties) override;
  QCoro::Task<> identify(QString distinctId) override;
  void setPeopleProperty(QString name, nlohmann::ordered_json value) override;
};

}  // namespace kestrix::platform
