/*
 * Records each attribution-service call through record() as a named VendorCall, with its arguments
 * under the library's field names; only start() does more. When conversion data is asked for and
 * an answer was given, start() posts that answer to the event loop. It therefore reaches whichever
 * install-conversion callback is registered when the loop next runs, not the one current during
 * start(). The deliver methods are public, so a caller can also push an answer or an app-open
 * attribution by hand.
 */
#include "platform/analytics_vendors/local_apps_flyer_service.h"

#include <QTimer>

namespace kestrix::platform {

using Json = nlohmann::ordered_json;

LocalAppsFlyerService::LocalAppsFlyerService(std::shared_ptr<VendorCallSink> sink,
                                             std::optional<Json> conversionAnswer)
    : LocalVendorStandIn(std::move(sink)), conversionAnswer_(std::move(conversionAnswer)) {}

QCoro::Task<> LocalAppsFlyerService::start(Options options, bool conversionData, bool deepLinkData) {
  // The record comes first: if the sink throws, the task fails and no answer is posted. An absent
  // one-link is written as JSON null, so the key is always present.
  record("start", Json{{"devKey", options.devKey.toStdString()},
                       {"appId", options.appId.toStdString()},
                       {"showDebug", options.showDebug},
                       {"manualStart", options.manualStart},
                       {"disableAdvertisingIdentifier", options.disableAdvertisingIdentifier},
                       {"appInviteOneLink", options.appInviteOneLink
                                                ? Json(options.appInviteOneLink->toStdString())
                                                : Json(nullptr)},
                       {"timeToWaitForATTUserAuthorization", options.timeToWaitForATTUserAuthorization},
                       {"conversionData", conversionData},
                       {"deepLinkData", deepLinkData}});
  // Nothing is posted when the answer is absent or conversion data was not asked for; deepLinkData
  // is only recorded.
  if (conversionData && conversionAnswer_) {
    // The lifetime_ member is the context, so destroying the service drops a pending delivery;
    // with delay 0 it runs on the next event-loop turn.
    QTimer::singleShot(0, &lifetime_, [this] { deliverInstallConversionData(*conversionAnswer_); });
  }
  co_return;
}

QCoro::Task<> LocalAppsFlyerService::logEvent(QString eventName, Json values) {
  record("logEvent", Json{{"eventName", eventName.toStdString()}, {"values", std::move(values)}});
  co_return;
}

void LocalAppsFlyerService::setCustomerUserId(QString id) {
  record("setCustomerUserId", Json{{"id", id.toStdString()}});
}

void LocalAppsFlyerService::setCurrencyCode(QString currency) {
  record("setCurrencyCode", Json{{"currency", currency.toStdString()}});
}

void LocalAppsFlyerService::setAdditionalData(Json data) {
  record("setAdditionalData", Json{{"data", std::move(data)}});
}

void LocalAppsFlyerService::disableAdvertisingIdentifier(bool disabled) {
  record("disableAdvertisingIdentifier", Json{{"disabled", disabled}});
}

void LocalAppsFlyerService::disableAdNetworkAttribution(bool disabled) {
  record("disableAdNetworkAttribution", Json{{"disabled", disabled}});
}

// Reads the callback at call time; with none registered the answer is dropped, not queued.
void LocalAppsFlyerService::deliverInstallConversionData(const Json& answer) const {
  if (conversionCallback_) conversionCallback_(answer);
}

void LocalAppsFlyerService::deliverAppOpenAttribution(const Json& answer) const {
  if (appOpenCallback_) appOpenCallback_(answer);
}

}  // namespace kestrix::platform
