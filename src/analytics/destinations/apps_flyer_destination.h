#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "analytics/client/destination_plugin.h"
#include "analytics/destinations/apps_flyer_settings.h"
#include "platform/analytics_vendors/apps_flyer_service.h"

namespace kestrix::analytics {

// The attribution destination (key "AppsFlyer"): starts the attribution service from its
// destination settings, logs events there ("Application Opened" as "af_app_opened"),
// passes identified users on, hands the service's install-conversion data to install
// attribution and reports its app-open attribution as "Deep Link Opened". The user's
// tracking consent is remembered and applied to the service once it has started. Service
// failures are logged as warnings and go no further. Make it with std::make_shared; it
// must be attached to a client before its first update.
class AppsFlyerDestination final : public DestinationPlugin,
                                   public std::enable_shared_from_this<AppsFlyerDestination> {
 public:
  // Takes the install-conversion payload (a JSON object) into install attribution.
  using ConversionDataSink = std::function<QCoro::Task<>(Json payload)>;

  AppsFlyerDestination(std::shared_ptr<platform::AppsFlyerService> service, ConversionDataSink conversionData);

  // Reads the "AppsFlyer" entry (nothing happens without one) and keeps it; the first
  // entry starts the service (install-conversion data asked for as "trackAttributionData"
  // says, app-open data always) without waiting for it and applies a consent given
  // before. The conversion callback is registered on the first entry that tracks
  // attribution data, the app-open callback on the first entry.
  void update(const Json& settings) override;
  // Logs the event at the started service and returns it once that is done; before the
  // start only "Application Opened" counts as a failure, other events are skipped.
  QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event) override;
  // Sets the customer user id (a non-empty user id) and, with traits, the currency code
  // (traits' custom "currencyCode") and the additional data ("email", "firstName",
  // "lastName").
  QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event) override;

  // The user's tracking choice: advertising-identifier collection and ad-network
  // attribution are switched off exactly when `consent` is false, now when the service has
  // started, otherwise when it starts. Throws what the service throws.
  void setConsent(bool consent);

  bool isStarted() const { return started_; }

 private:
  using AnswerHandler = QCoro::Task<> (*)(std::shared_ptr<AppsFlyerDestination>, Json answer);

  void registerConversionCallback();
  void registerDeepLinkCallback();
  // A service callback that hands the answer to `handler` while the destination lives;
  // failures are logged under `what`.
  platform::AppsFlyerService::Callback callbackTo(AnswerHandler handler, QString what);
  void applyConsent() const;
  // Applies a consent given before the start; a failure is logged.
  void applyRememberedConsent() const;
  void requireStarted() const;
  static QCoro::Task<> logEvent(std::shared_ptr<AppsFlyerDestination> self, std::shared_ptr<TrackEvent> event);
  static QCoro::Task<> takeConversionData(std::shared_ptr<AppsFlyerDestination> self, Json answer);
  static QCoro::Task<> takeAppOpenAttribution(std::shared_ptr<AppsFlyerDestination> self, Json answer);

  std::shared_ptr<platform::AppsFlyerService> service_;
  ConversionDataSink conversionData_;
  std::optional<AppsFlyerSettings> settings_;
  bool conversionCallbackRegistered_ = false;
  bool deepLinkCallbackRegistered_ = false;
  bool started_ = false;
  std::optional<bool> consent_;
};

}  // namespace kestrix::analytics
