#pragma once

#include <QObject>
#include <optional>

#include "platform/analytics_vendors/apps_flyer_service.h"
#include "platform/analytics_vendors/local_vendor_stand_in.h"

namespace kestrix::platform {

// The attribution service on this device: every call goes to the sink (in the app a
// VendorCallLog writing fileName()), none leaves the device. Its install-conversion answer
// is the one it was given (from the device profile, AttributionDeviceProfile): started with
// conversion data asked for, it delivers that answer on the next turn of the event loop to
// the callback registered then; without an answer it never calls back. Lives on the event
// loop's thread.
class LocalAppsFlyerService final : public AppsFlyerService, private LocalVendorStandIn {
 public:
  LocalAppsFlyerService(std::shared_ptr<VendorCallSink> sink,
                        std::optional<nlohmann::ordered_json> conversionAnswer);

  static QString fileName() { return QStringLiteral("appsflyer_calls.jsonl"); }

  QCoro::Task<> start(Options options, bool conversionData, bool deepLinkData) override;
  QCoro::Task<> logEvent(QString eventName, nlohmann::ordered_json values) override;
  void setCustomerUserId(QString id) override;
  void setCurrencyCode(QString currency) override;
  void setAdditionalData(nlohmann::ordered_json data) override;
  void disableAdvertisingIdentifier(bool disabled) override;
  void disableAdNetworkAttribution(bool disabled) override;
  void onInstallConversionData(Callback callback) override { conversionCallback_ = std::move(callback); }
  void onAppOpenAttribution(Callback callback) override { appOpenCallback_ = std::move(callback); }

  // Hands an answer to the callback registered for it, if any, as the service does when
  // its answer arrives.
  void deliverInstallConversionData(const nlohmann::ordered_json& answer) const;
  void deliverAppOpenAttribution(const nlohmann::ordered_json& answer) const;

 private:
  std::optional<nlohmann::ordered_json> conversionAnswer_;
  Callback conversionCallback_;
  Callback appOpenCallback_;
  QObject lifetime_;  // bounds the delivery posted by start()
};

}  // namespace kestrix::platform
