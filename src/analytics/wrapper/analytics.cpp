/*
 * Implements the analytics wrapper. Construction makes the client and the destination plugins and
 * starts the tracking-status query. initialize attaches the plugins and starts the client. track
 * and identify launch detached coroutines that each hold a shared reference to the client. Each
 * send runs through helpers: a failure becomes a crash-report message with an error hint, and a
 * success becomes a redacted, capped info line and a breadcrumb. A failure of the crash reporter
 * itself is only logged, so nothing from the pipeline reaches the caller.
 */
#include "analytics/wrapper/analytics.h"

#include <QLoggingCategory>
#include <QVariantMap>
#include <stdexcept>

#include "analytics/client/anonymous_id.h"
#include "analytics/idfa/pigeon_plugin_idfa.h"
#include "analytics/wrapper/client_configuration.h"
#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/failed_report_log.h"
#include "platform/async/detach.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/logging/capped_for_log.h"
#include "platform/logging/redacted_for_log.h"

namespace kestrix::analytics {
namespace {

Q_LOGGING_CATEGORY(lcAnalytics, "analytics")
Q_LOGGING_CATEGORY(lcIdentify, "eventline.identify")

QString errorText(std::exception_ptr failure) {
  // A null pointer, which is what the callers hold when nothing failed, gives an empty text rather
  // than a description.
  return failure ? core::describeError(failure).message : QString();
}

// Crash-reporter calls of the pipeline: a failure of the reporter itself is logged and goes
// no further.
QCoro::Task<> addBreadcrumb(QString message) {
  // With no crash reporter installed, the breadcrumb is skipped without a log line.
  const std::shared_ptr<platform::CrashReporter> reporter = platform::activeCrashReporter();
  if (!reporter) co_return;
  // Both the call and its awaiting are inside the try, so a failure of either one is caught.
  try {
    QCoro::Task<> adding = reporter->addBreadcrumb(std::move(message));
    co_await std::move(adding);
  } catch (...) {
    qCWarning(lcAnalytics).noquote()
        << "Crash-report breadcrumb failed:" << errorText(std::current_exception());
  }
}

// A crash report that carries a message and a hint rather than an exception.
QCoro::Task<> reportMessage(QString message, QVariantMap hint) {
  const std::shared_ptr<platform::CrashReporter> reporter = platform::activeCrashReporter();
  if (!reporter) co_return;
  platform::CrashEvent event;
  event.message = message;
  event.hint = hint;
  try {
    QCoro::Task<QString> capturing = reporter->captureException(std::move(event));
    co_await std::move(capturing);
  } catch (...) {
    // The fallback log text appends the hint's error after the message when there is one, e.g.
    // "Error TrackAsync Login: timeout"; the reporter's own failure goes to the failed-report log
    // with it.
    const QString error = hint.value(QStringLiteral("error")).toString();
    core::logFailedReport(lcAnalytics, std::current_exception(),
                          error.isEmpty() ? message : message + QStringLiteral(": ") + error);
  }
}

// Hands the event to the client, then logs it and leaves a breadcrumb; a failure becomes
// "Error TrackAsync <name>". Holds the client for as long as it runs.
QCoro::Task<> sendTrack(std::shared_ptr<EventlineAnalytics> client, QString eventName,
                        std::optional<QString> email, Json properties) {
  // The failure is stored and handled after the catch block because C++ does not allow co_await
  // inside a handler.
  std::exception_ptr failure;
  try {
    QCoro::Task<EventPtr> sending = client->track(eventName, std::move(email), properties);
    co_await std::move(sending);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The stack trace is always empty here; reportMessage reads the "error" entry back for its
    // fallback log.
    const QVariantMap hint{{QStringLiteral("error"), errorText(failure)},
                           {QStringLiteral("stackTrace"), QString()},
                           {QStringLiteral("eventName"), eventName}};
    co_await reportMessage(QStringLiteral("Error TrackAsync ") + eventName, hint);
    co_return;
  }
  // The check skips redacting and dumping the properties when info lines are off.
  if (lcAnalytics().isInfoEnabled()) {
    // Empty properties give an empty text, so the line is the name and a trailing space, e.g.
    // "Login " for {}.
    const QString propertiesText =
        properties.empty() ? QString() : QString::fromStdString(platform::redactedForLog(properties).dump());
    // Properties carry outside input (links, pushed messages): the line is capped.
    qCInfo(lcAnalytics).noquote() << platform::cappedForLog(eventName + QLatin1Char(' ') + propertiesText);
  }
  // Only a successful send leaves a breadcrumb, and it carries only the bare event name.
  co_await addBreadcrumb(eventName);
}

// Unlike sendTrack, this logs the user id whether the call failed or not, and its breadcrumb is a
// fixed tag.
QCoro::Task<> sendIdentify(std::shared_ptr<EventlineAnalytics> client, QString userId) {
  std::exception_ptr failure;
  try {
    QCoro::Task<EventPtr> identifying = client->identify(userId);
    co_await std::move(identifying);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QVariantMap hint{{QStringLiteral("error"), errorText(failure)},
                           {QStringLiteral("stackTrace"), QString()}};
    co_await reportMessage(QStringLiteral("Error identifyAsync"), hint);
  } else {
    co_await addBreadcrumb(QStringLiteral("[EVENTLINE.Identify]"));
  }
  qCInfo(lcIdentify).noquote() << userId;
}

// Holds the client too: the plugin may be attached to it by the time the answer comes.
QCoro::Task<> askTrackingStatus(std::shared_ptr<PluginIdfa> idfa,
                                [[maybe_unused]] std::shared_ptr<EventlineAnalytics> client) {
  // The answer is discarded: the detached caller only sees completion or a throw.
  QCoro::Task<IdfaData> asking = idfa->getTrackingStatus();
  co_await std::move(asking);
}

}  // namespace

// Builds the production client services on the messenger and HTTP client, and an identifier
// platform on the same messenger, then delegates to the services constructor.
std::shared_ptr<Analytics> Analytics::create(platform::BinaryMessenger& messenger,
                                             std::shared_ptr<platform::HttpClient> http,
                                             const QString& documentsDir, DestinationServices destinations,
                                             ClientServices::DeviceTokenSource deviceToken) {
  return std::make_shared<Analytics>(
      ClientServices::forApp(messenger, std::move(http), std::move(deviceToken)), documentsDir,
      std::make_shared<PigeonPluginIdfa>(messenger), std::move(destinations));
}

// The factory copies services and documentsDir and is called once, inside the delegated
// constructor; services.clock is dereferenced, so it must be set.
Analytics::Analytics(ClientServices services, const QString& documentsDir,
                     std::shared_ptr<PluginIdfaPlatform> idfaPlatform, DestinationServices destinations)
    : Analytics(
          *services.clock,
          [services, documentsDir](Configuration configuration) {
            return createClient(std::move(configuration), documentsDir, services);
          },
          std::move(idfaPlatform), std::move(destinations)) {}

// client_ is declared first, so it is initialized first, and a throw from its configuration comes
// before any destination is built.
Analytics::Analytics(platform::Clock& clock, const ClientFactory& makeClient,
                     std::shared_ptr<PluginIdfaPlatform> idfaPlatform, DestinationServices destinations)
    : client_(makeClient(clientConfiguration(clock))),
      appsFlyer_(std::make_shared<AppsFlyerDestination>(std::move(destinations.appsFlyer),
                                                        std::move(destinations.installAttribution))),
      facebook_(std::make_shared<FacebookAppEventsDestination>(std::move(destinations.facebook))),
      firebase_(std::make_shared<PluginFirebase>(std::move(destinations.firebase))),
      idfa_(std::make_shared<PluginIdfa>(std::move(idfaPlatform))),
      mixpanel_(std::make_shared<PluginMixpanel>(core::MixpanelConfig::fromProductConfig(),
                                                 std::move(destinations.mixpanel))) {
  // The plugin and the client go in as shared pointers, so the detached query keeps both alive
  // even if the wrapper is destroyed first.
  detach(askTrackingStatus(idfa_, client_), QStringLiteral("analytics tracking status"));
}

QCoro::Task<> Analytics::initialize(core::RemoteConfig remoteConfig) {
  // The flag is set before any await, so a second call made while the first one waits for the
  // client still throws.
  if (initializeCalled_) throw std::logic_error("Analytics is already initialized");
  initializeCalled_ = true;
  remoteConfig_ = std::move(remoteConfig);
  // The plugins are attached before init() is awaited.
  client_->addPlugin(firebase_);
  client_->addPlugin(appsFlyer_);
  client_->addPlugin(facebook_);
  client_->addPlugin(idfa_);
  client_->addPlugin(mixpanel_);
  QCoro::Task<> starting = client_->init();
  co_await std::move(starting);
  // If init throws, the exception leaves initialize, no SessionStarted is tracked and
  // initializeCalled_ stays true, so no retry is possible.
  track(QStringLiteral("SessionStarted"), Json::object());
}

// The detached task reports its own failures, and this call returns before the event is sent.
void Analytics::track(const QString& eventName, nlohmann::ordered_json properties) {
  detach(trackAsync(eventName, std::nullopt, std::move(properties)),
         QStringLiteral("analytics track"));
}

QCoro::Task<> Analytics::trackAsync(QString eventName, std::optional<QString> email,
                                    nlohmann::ordered_json properties) {
  // A null value becomes {} without a log line; any other non-object, e.g. the array [1,2], also
  // becomes {} but logs a warning.
  if (!properties.is_object()) {
    if (!properties.is_null()) {
      qCWarning(lcAnalytics).noquote()
          << "Properties of" << eventName << "are not an object and are left out";
    }
    properties = Json::object();
  }
  // The flag needs a stored configuration, so events tracked before initialize, e.g. by an early
  // identify, go out without it.
  if (remoteConfig_ && remoteConfig_->isNewBackend()) properties["isFactory"] = true;
  // The shared client pointer is copied into the task, so the send can outlive this call and the
  // wrapper.
  return sendTrack(client_, std::move(eventName), std::move(email), std::move(properties));
}

void Analytics::identify(const QString& userId, nlohmann::ordered_json traits) {
  // Null or empty traits pass without a log line; traits such as {"plan":"pro"} log the warning
  // and are then dropped.
  if (!traits.is_null() && !traits.empty()) {
    qCWarning(lcIdentify) << "Identify traits are not sent; only the user id is";
  }
  // The tracking task is started first, but the identify does not wait for it to finish.
  detach(trackAsync(QStringLiteral("BeforeIdentify"), std::nullopt,
                    Json{{"newUserId", userId.toStdString()}}),
         QStringLiteral("analytics track"));
  detach(sendIdentify(client_, userId), QStringLiteral("analytics identify"));
}

QCoro::Task<QString> Analytics::getAnonymousId() {
  // The client pointer is copied into the coroutine frame so the client stays alive across the
  // suspension.
  const std::shared_ptr<EventlineAnalytics> client = client_;
  QCoro::Task<QString> reading = readAnonymousId(*client);
  QString anonymousId = co_await std::move(reading);
  co_return anonymousId;
}

QCoro::Task<> Analytics::setUserConsent(bool consent) {
  const std::shared_ptr<EventlineAnalytics> client = client_;
  // The attribution consent is set synchronously, before the first await.
  appsFlyer_->setConsent(consent);
  // Before the social service is asked: its failure must not keep the identifier.
  if (!consent) {
    // A failure here throws out of the coroutine before the social service is told anything.
    QCoro::Task<> withdrawing = withdrawAdvertisingIdentifier(*client);
    co_await std::move(withdrawing);
  }
  // These local copies of the shared pointers keep each destination alive across its await.
  const std::shared_ptr<FacebookAppEventsDestination> facebook = facebook_;
  QCoro::Task<> telling = facebook->service().setAdvertiserTracking(consent, consent);
  co_await std::move(telling);
  // Without consent the permission request is never made.
  if (!consent) co_return;
  const std::shared_ptr<PluginIdfa> idfa = idfa_;
  QCoro::Task<bool> asking = idfa->requestTrackingPermission();
  co_await std::move(asking);
}

QCoro::Task<> Analytics::registerDeviceForPushNotifications(QString email) {
  // The e-mail becomes the event's optional user id and the properties start empty; the returned
  // task is the send itself, so awaiting it also waits for any failure report.
  return trackAsync(QStringLiteral("RegisterDevice"), std::move(email), Json::object());
}

}  // namespace kestrix::analytics
