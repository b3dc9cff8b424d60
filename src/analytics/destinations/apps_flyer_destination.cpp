/*
 * Forwards events to an attribution service as a timeline destination. A settings update starts
 * the service once with the configured dev key and app id, then applies any consent set earlier.
 * It also registers the install-conversion and app-open callbacks, at most once each. Track events
 * are logged to the service, and identify events set the customer user id and user details. The
 * callbacks hold the destination weakly and turn failed conversion data and successful app-open
 * attributions into client track events. Failures are logged rather than thrown out of update(),
 * track() and identify().
 */
#include "analytics/destinations/apps_flyer_destination.h"

#include <stdexcept>

#include "analytics/client/eventline_analytics.h"
#include "analytics/destinations/destination_failures.h"

namespace kestrix::analytics {
namespace {

Json propertiesOf(const TrackEvent& event) {
  // Absent or non-object properties become an empty object, so the service is always given an
  // object.
  return event.properties && event.properties->is_object() ? *event.properties : Json::object();
}

// The value under `key` of an object, or null.
Json valueOf(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  // A missing key and non-object input both give JSON null, so callers test is_null() instead of
  // catching.
  return it == object.end() ? Json(nullptr) : *it;
}

// Only a "status" equal to the string "success" counts. A missing status, or one of another type,
// fails.
bool isSuccess(const Json& answer) { return valueOf(answer, "status") == Json("success"); }

// The client the destination reports to; it is attached before callbacks are registered.
EventlineAnalytics& clientOf(const DestinationPlugin& destination) {
  EventlineAnalytics* client = destination.analytics();
  // The throw surfaces as a failure of the callback's task, which runLoggingFailures() or the
  // caller's logging handles.
  if (!client) throw std::logic_error("The destination is not attached to a client");
  return *client;
}

}  // namespace

AppsFlyerDestination::AppsFlyerDestination(std::shared_ptr<platform::AppsFlyerService> service,
                                           ConversionDataSink conversionData)
    : DestinationPlugin(QStringLiteral("AppsFlyer")),
      service_(std::move(service)),
      conversionData_(std::move(conversionData)) {}

void AppsFlyerDestination::update(const Json& settings) {
  try {
    const Json entry = valueOf(settings, "AppsFlyer");
    // With no entry for this destination, the earlier settings stay in place. A throw from
    // fromJson() is caught and logged below.
    if (entry.is_null()) return;
    settings_ = AppsFlyerSettings::fromJson(entry);
    if (!started_) {
      platform::AppsFlyerService::Options options;
      options.devKey = settings_->appsFlyerDevKey;
      options.appId = settings_->appleAppID.value_or(QString());
      QCoro::Task<> starting = service_->start(std::move(options), settings_->trackAttributionData, true);
      runLoggingFailures(std::move(starting), QStringLiteral("AppsFlyer: start"));
      // started_ is set once start's task has been handed off, so a start that fails later is not
      // retried by later updates.
      started_ = true;
      // Consent set before start is applied only now, because setConsent() applies it only once
      // started.
      applyRememberedConsent();
    }
    // The conversion callback is registered only while attribution tracking is on. It is never
    // unregistered if tracking is later turned off.
    if (settings_->trackAttributionData && !conversionCallbackRegistered_) {
      registerConversionCallback();
      conversionCallbackRegistered_ = true;
    }
    if (!deepLinkCallbackRegistered_) {
      registerDeepLinkCallback();
      deepLinkCallbackRegistered_ = true;
    }
  } catch (...) {
    logDestinationFailure(QStringLiteral("AppsFlyer: settings update"), std::current_exception());
  }
}

platform::AppsFlyerService::Callback AppsFlyerDestination::callbackTo(AnswerHandler handler, QString what) {
  // Answers that arrive after the destination is destroyed are ignored. The handler receives a
  // strong pointer that keeps the destination alive through its task.
  return [weak = weak_from_this(), handler, what](const Json& answer) {
    const std::shared_ptr<AppsFlyerDestination> self = weak.lock();
    if (!self) return;
    QCoro::Task<> taking = handler(self, answer);
    runLoggingFailures(std::move(taking), what);
  };
}

void AppsFlyerDestination::registerConversionCallback() {
  service_->onInstallConversionData(
      callbackTo(&AppsFlyerDestination::takeConversionData, QStringLiteral("AppsFlyer: install-conversion data")));
}

void AppsFlyerDestination::registerDeepLinkCallback() {
  service_->onAppOpenAttribution(
      callbackTo(&AppsFlyerDestination::takeAppOpenAttribution, QStringLiteral("AppsFlyer: app-open attribution")));
}

QCoro::Task<> AppsFlyerDestination::takeConversionData(std::shared_ptr<AppsFlyerDestination> self, Json answer) {
  const Json payload = valueOf(answer, "payload");
  if (self->conversionData_) {
    // A non-object payload is handed on as {}. A failure there is only logged, and the failure
    // check below still runs.
    QCoro::Task<> handing = self->conversionData_(payload.is_object() ? payload : Json::object());
    QCoro::Task<> guarded =
        awaitLoggingFailures(std::move(handing), QStringLiteral("AppsFlyer: handing the install-conversion data on"));
    co_await std::move(guarded);
  }
  // Example: {"status":"success","payload":{}} ends here. A status of "failure", or success
  // without an object payload, is tracked as AppsflyerInstallConversionDataFailed with the whole
  // answer as properties, or {} when the answer is not an object.
  if (isSuccess(answer) && payload.is_object()) co_return;
  // The client's own track: none of the wrapper's additions.
  QCoro::Task<EventPtr> reporting =
      clientOf(*self).track(QStringLiteral("AppsflyerInstallConversionDataFailed"), std::nullopt,
                            answer.is_object() ? answer : Json::object());
  co_await std::move(reporting);
}

QCoro::Task<> AppsFlyerDestination::takeAppOpenAttribution(std::shared_ptr<AppsFlyerDestination> self,
                                                           Json answer) {
  // Only successful attributions become events. The campaign name and source come from "campaign"
  // and "media_source" in data, and are null when missing.
  if (!isSuccess(answer)) co_return;
  const Json data = valueOf(answer, "data");
  Json properties = Json::object();
  properties["provider"] = "AppsFlyer";
  properties["campaign"] = Json{{"name", valueOf(data, "campaign")}, {"source", valueOf(data, "media_source")}};
  QCoro::Task<EventPtr> reporting =
      clientOf(*self).track(QStringLiteral("Deep Link Opened"), std::nullopt, std::move(properties));
  co_await std::move(reporting);
}

void AppsFlyerDestination::requireStarted() const {
  if (!started_) throw std::logic_error("The attribution service has not been started");
}

QCoro::Task<EventPtr> AppsFlyerDestination::track(std::shared_ptr<TrackEvent> event) {
  // The destination passes a shared pointer to itself so that it outlives the awaited logging.
  // Failures are given to awaitLoggingFailures(), and the event is still returned.
  QCoro::Task<> logging = logEvent(shared_from_this(), event);
  QCoro::Task<> guarded =
      awaitLoggingFailures(std::move(logging), QStringLiteral("AppsFlyer: logging ") + event->event);
  co_await std::move(guarded);
  co_return event;
}

QCoro::Task<> AppsFlyerDestination::logEvent(std::shared_ptr<AppsFlyerDestination> self,
                                             std::shared_ptr<TrackEvent> event) {
  const bool opened = event->event == QLatin1String("Application Opened");
  // "Application Opened" before start throws, while any other event before start is skipped
  // silently.
  if (opened) self->requireStarted();
  if (!self->started_) co_return;
  QCoro::Task<> logging =
      self->service_->logEvent(opened ? QStringLiteral("af_app_opened") : event->event, propertiesOf(*event));
  co_await std::move(logging);
}

QCoro::Task<EventPtr> AppsFlyerDestination::identify(std::shared_ptr<IdentifyEvent> event) {
  try {
    // An empty user id is not sent. Before start, requireStarted() throws before the service is
    // touched, the catch logs it, and the event still passes on.
    if (event->userId && !event->userId->isEmpty()) {
      requireStarted();
      service_->setCustomerUserId(*event->userId);
    }
    if (event->traits) {
      requireStarted();
      const UserTraits& traits = *event->traits;
      Json data = Json::object();
      writeIfPresent(data, "email", traits.email);
      writeIfPresent(data, "firstName", traits.firstName);
      writeIfPresent(data, "lastName", traits.lastName);
      const Json currency = valueOf(traits.custom, "currencyCode");
      // A string currency code is sent as its text and any other JSON value in serialized form, so
      // 42 becomes "42".
      if (!currency.is_null()) {
        service_->setCurrencyCode(currency.is_string() ? fromJsonText(currency)
                                                       : QString::fromStdString(currency.dump()));
      }
      // Sent on every identify that carries traits.
      service_->setAdditionalData(std::move(data));
    }
  } catch (...) {
    logDestinationFailure(QStringLiteral("AppsFlyer: identify"), std::current_exception());
  }
  co_return event;
}

void AppsFlyerDestination::setConsent(bool consent) {
  // Consent is always remembered. Before start, update() applies it once the service starts.
  consent_ = consent;
  if (started_) applyConsent();
}

void AppsFlyerDestination::applyRememberedConsent() const {
  // If consent was never set, nothing is applied.
  if (!consent_) return;
  try {
    applyConsent();
  } catch (...) {
    logDestinationFailure(QStringLiteral("AppsFlyer: applying the tracking consent"), std::current_exception());
  }
}

void AppsFlyerDestination::applyConsent() const {
  // Consent false disables both features, and consent true enables them. This is only reached with
  // consent_ set.
  service_->disableAdvertisingIdentifier(!*consent_);
  service_->disableAdNetworkAttribution(!*consent_);
}

}  // namespace kestrix::analytics
