#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include "analytics/client/client_services.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/destinations/apps_flyer_destination.h"
#include "analytics/destinations/facebook_app_events_destination.h"
#include "analytics/destinations/plugin_firebase.h"
#include "analytics/destinations/plugin_mixpanel.h"
#include "analytics/idfa/plugin_idfa.h"
#include "analytics/idfa/plugin_idfa_platform.h"
#include "analytics/state/configuration.h"
#include "analytics/wrapper/destination_services.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "platform/analytics/analytics_service.h"
#include "platform/async/clock.h"
#include "platform/channels/binary_messenger.h"
#include "platform/http/http_client.h"

namespace kestrix::analytics {

// The app's single entry point to analytics: owns the analytics client and its plugins and
// is installed as the process-wide platform::AnalyticsService. Every tracked event gets
// "isFactory": true while the remote flag "is_new_backend" is on, a line in the "analytics"
// log and a crash-report breadcrumb; failures of the sending become crash reports and never
// reach the caller. One instance per process, kept for its whole life, used on the UI thread.
class Analytics final : public platform::AnalyticsService {
 public:
  // Makes the client from the configuration the wrapper built.
  using ClientFactory = std::function<std::shared_ptr<EventlineAnalytics>(Configuration)>;

  // The running app's: the client talks to the native side over `messenger` (which must
  // outlive the wrapper), fetches its settings with `http` and persists its state under
  // `documentsDir`; the advertising-identifier plugin asks over the same messenger; the
  // destinations hand their events to `destinations`.
  static std::shared_ptr<Analytics> create(platform::BinaryMessenger& messenger,
                                           std::shared_ptr<platform::HttpClient> http,
                                           const QString& documentsDir, DestinationServices destinations,
                                           ClientServices::DeviceTokenSource deviceToken = {});

  // The client over `services` and the file store of `documentsDir`.
  Analytics(ClientServices services, const QString& documentsDir,
            std::shared_ptr<PluginIdfaPlatform> idfaPlatform, DestinationServices destinations);
  // Builds the client configuration (flush timer on `clock`), makes the client with
  // `makeClient`, creates the attribution, social app-events and mobile-analytics
  // destinations, the advertising-identifier plugin and the product-analytics destination
  // (configured from the product configuration), then starts the tracking-status query
  // without waiting for it (the device may show its tracking prompt; a failure is reported
  // as a detached failure). Throws "CoreConfig is not initialized" before the product
  // configuration is set; nothing has started then.
  Analytics(platform::Clock& clock, const ClientFactory& makeClient,
            std::shared_ptr<PluginIdfaPlatform> idfaPlatform, DestinationServices destinations);

  // Called once, after the remote configuration has been fetched: keeps it, attaches the
  // plugins (mobile analytics, attribution, social app events, advertising identifier,
  // product analytics), waits for the client's start-up, then tracks "SessionStarted". A
  // second call fails.
  QCoro::Task<> initialize(core::RemoteConfig remoteConfig);

  // Starts the event pipeline and returns at once. Properties that are not a JSON object
  // count as none.
  void track(const QString& eventName, nlohmann::ordered_json properties) override;
  // Tracks "BeforeIdentify" {"newUserId": userId}, then identifies the user with the
  // client; returns at once. The client's identify carries no traits: non-empty `traits`
  // are left out with a warning.
  void identify(const QString& userId, nlohmann::ordered_json traits) override;
  // The anonymous identifier from the client's persisted user record; waits until it has
  // loaded and passes a load failure on.
  QCoro::Task<QString> getAnonymousId() override;

  // Applies the user's tracking choice, in this order: the attribution service's
  // advertising-identifier collection and ad-network attribution are switched off exactly
  // without consent (remembered until the service starts); without consent the context's
  // ad-tracking flag becomes false and its advertising identifier is cleared; the social
  // service is told whether advertiser tracking and identifier collection are allowed
  // (awaited); with consent the tracking permission is asked for (its answer goes into the
  // context). Failures of these calls pass on.
  QCoro::Task<> setUserConsent(bool consent);
  // Tracks "RegisterDevice" with the signed-in user's e-mail as the event's user id;
  // completes once the event has been handled (a failure is reported, not passed on).
  QCoro::Task<> registerDeviceForPushNotifications(QString email);

 private:
  QCoro::Task<> trackAsync(QString eventName, std::optional<QString> email,
                           nlohmann::ordered_json properties);

  std::shared_ptr<EventlineAnalytics> client_;
  std::shared_ptr<AppsFlyerDestination> appsFlyer_;
  std::shared_ptr<FacebookAppEventsDestination> facebook_;
  std::shared_ptr<PluginFirebase> firebase_;
  std::shared_ptr<PluginIdfa> idfa_;
  std::shared_ptr<PluginMixpanel> mixpanel_;
  std::optional<core::RemoteConfig> remoteConfig_;
  bool initializeCalled_ = false;
};

}  // namespace kestrix::analytics
