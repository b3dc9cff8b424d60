#pragma once

#include <QString>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The attribution service's client library (AppsFlyer), as far as the app uses it. Every
// call but start() and the two callback registrations needs a started service. The
// service answers asynchronously, on the event loop, through the registered callbacks.
class AppsFlyerService {
 public:
  struct Options {
    QString devKey;
    QString appId;  // the store identifier; may be empty
    bool showDebug = false;
    bool manualStart = false;
    bool disableAdvertisingIdentifier = false;
    std::optional<QString> appInviteOneLink;
    // How long the service waits for the device's tracking-authorisation answer, in the
    // library's own unit.
    double timeToWaitForATTUserAuthorization = 50.0;
  };
  // An answer of the service: install-conversion data as {"status", "payload"}, app-open
  // attribution as {"status", "data"}.
  using Callback = std::function<void(const nlohmann::ordered_json& answer)>;

  virtual ~AppsFlyerService() = default;

  // Creates the service's client and starts it; the install-conversion answer is asked
  // for when `conversionData` is set, the app-open attribution when `deepLinkData` is.
  virtual QCoro::Task<> start(Options options, bool conversionData, bool deepLinkData) = 0;
  virtual QCoro::Task<> logEvent(QString eventName, nlohmann::ordered_json values) = 0;
  virtual void setCustomerUserId(QString id) = 0;
  virtual void setCurrencyCode(QString currency) = 0;
  virtual void setAdditionalData(nlohmann::ordered_json data) = 0;
  // The consent switches: collecting the advertising identifier and reporting to the
  // operating system's ad-network attribution.
  virtual void disableAdvertisingIdentifier(bool disabled) = 0;
  virtual void disableAdNetworkAttribution(bool disabled) = 0;
  // Each replaces the callback registered before.
  virtual void onInstallConversionData(Callback callback) = 0;
  virtual void onAppOpenAttribution(Callback callback) = 0;
};

}  // namespace kestrix::platform
