/*
 * Connects events to the product-analytics service in two stages: the first update starts an
 * initialisation kept as a shared task, and every track or identify first awaits that task and
 * then detaches the actual sending. The serviceReady_ flag, set only after init succeeds, decides
 * whether a send goes ahead; failures at any stage end as logged warnings.
 */
#include "analytics/destinations/plugin_mixpanel.h"

#include <stdexcept>

#include "analytics/client/anonymous_id.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/destinations/destination_failures.h"
#include "analytics/destinations/minimize_event_properties.h"
#include "platform/analytics/session_id.h"

namespace kestrix::analytics {

PluginMixpanel::PluginMixpanel(core::MixpanelConfig config, std::shared_ptr<platform::MixpanelService> service)
    : DestinationPlugin(QStringLiteral("Mixpanel")), service_(std::move(service)), config_(std::move(config)) {}

void PluginMixpanel::update(const Json&) {
  if (hasInitialized_) return;
  hasInitialized_ = true;
  // Kept as a shared task so that every later track and identify can await the same single run.
  pendingInitialization_.emplace(initialize(shared_from_this()));
}

QCoro::Task<> PluginMixpanel::initialize(std::shared_ptr<PluginMixpanel> self) {
  std::exception_ptr failure;
  try {
    EventlineAnalytics* client = self->analytics();
    if (!client) throw std::logic_error("The destination is not attached to a client");
    QCoro::Task<QString> reading = readAnonymousId(*client);
    const QString anonymousId = co_await std::move(reading);
    platform::MixpanelService::Options options;
    options.token = self->config_.token;
    options.optOutTrackingDefault = self->config_.optOutTrackingDefault;
    options.trackAutomaticEvents = self->config_.trackAutomaticEvents;
    options.superProperties = Json{{"is_staging", false},
                                   {"session_id", platform::sessionId().toStdString()},
                                   {"$device_id", anonymousId.toStdString()}};
    QCoro::Task<> starting = self->service_->init(std::move(options));
    co_await std::move(starting);
    // Set right after init succeeds and before the two setting calls, so a failure in those still
    // leaves the service usable.
    self->serviceReady_ = true;
    self->service_->setLoggingEnabled(false);
    self->service_->setUseIpAddressForGeolocation(false);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    logDestinationFailure(QStringLiteral("Mixpanel: initialisation"), failure);
    // Rethrown after logging so the shared task ends failed; initialization() swallows it, and
    // requireService() then makes each later send fail with its own warning.
    std::rethrow_exception(failure);
  }
}

QCoro::Task<> PluginMixpanel::initialization() const {
  // Before the first update there is nothing to wait for, and the later send fails in
  // requireService().
  if (!pendingInitialization_) co_return;
  const platform::SharedTask<void> pending = *pendingInitialization_;
  try {
    QCoro::Task<> waiting = pending.result();
    co_await std::move(waiting);
  } catch (...) {
    // Logged when it happened; each event then says it was not sent.
  }
}

void PluginMixpanel::requireService() const {
  if (!serviceReady_) throw std::logic_error("The product-analytics service is not initialised");
}

QCoro::Task<EventPtr> PluginMixpanel::track(std::shared_ptr<TrackEvent> event) {
  // self keeps the plugin alive across the awaits in this coroutine.
  const std::shared_ptr<PluginMixpanel> self = shared_from_this();
  QCoro::Task<> waiting = initialization();
  co_await std::move(waiting);
  const Json properties =
      event->properties && event->properties->is_object() ? *event->properties : Json::object();
  const std::optional<QString> distinctId = event->userId ? event->userId : event->anonymousId;
  QCoro::Task<> sending = trackAsync(self, event->event, distinctId, properties);
  runLoggingFailures(std::move(sending), QStringLiteral("Mixpanel: sending ") + event->event);
  co_return event;
}

QCoro::Task<> PluginMixpanel::trackAsync(std::shared_ptr<PluginMixpanel> self, QString eventName,
                                         std::optional<QString> distinctId, Json properties) {
  self->requireService();
  // Example: a "Purchase" event with {"email": "a@b", "price": 3} is sent as {"email": "a@b"} plus
  // the 17 blanked device keys, then the two id keys.
  Json sent = minimizeEventProperties(eventName, properties);
  // The user id wins over the anonymous id, and the same value goes into both "distinct_id" and
  // "$user_id".
  const Json id = textOrNull(distinctId);
  sent["distinct_id"] = id;
  sent["$user_id"] = id;
  QCoro::Task<> sending = self->service_->track(eventName, std::move(sent));
  co_await std::move(sending);
}

QCoro::Task<EventPtr> PluginMixpanel::identify(std::shared_ptr<IdentifyEvent> event) {
  const std::shared_ptr<PluginMixpanel> self = shared_from_this();
  QCoro::Task<> waiting = initialization();
  co_await std::move(waiting);
  QCoro::Task<> identifying = identifyAsync(self, event->userId, event->traits);
  runLoggingFailures(std::move(identifying), QStringLiteral("Mixpanel: identify"));
  co_return event;
}

QCoro::Task<> PluginMixpanel::identifyAsync(std::shared_ptr<PluginMixpanel> self, std::optional<QString> userId,
                                            std::optional<UserTraits> traits) {
  self->requireService();
  platform::MixpanelService& service = *self->service_;
  // With no user id the service's identify is skipped, yet the people properties below are still
  // set.
  if (userId) {
    QCoro::Task<> identifying = service.identify(*userId);
    co_await std::move(identifying);
  }
  // Traits without an email or name set neither property, but "is_debug_build" is set to false on
  // every identify that gets this far.
  if (traits) {
    if (traits->email) service.setPeopleProperty(QStringLiteral("$email"), toJsonText(*traits->email));
    if (traits->name) service.setPeopleProperty(QStringLiteral("$name"), toJsonText(*traits->name));
  }
  service.setPeopleProperty(QStringLiteral("is_debug_build"), false);
}

}  // namespace kestrix::analytics
