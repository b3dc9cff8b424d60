/*
 * Sends app events to the social network's service. The first settings update starts an unawaited
 * initialisation that sets the user id from the anonymous id and turns automatic logging off.
 * Track renames the two lifecycle events and converts the properties of all others. Identify
 * forwards only user ids containing '@'. Every service call is wrapped, so its failure becomes a
 * logged warning and the event still goes on.
 */
#include "analytics/destinations/facebook_app_events_destination.h"

#include <stdexcept>

#include "analytics/client/anonymous_id.h"
#include "analytics/destinations/destination_failures.h"

namespace kestrix::analytics {
namespace {

// The service's parameters: texts and numbers as they are, every other value (booleans,
// null, objects, lists) as its JSON text.
Json parametersOf(const Json& properties) {
  Json parameters = Json::object();
  for (const auto& [key, value] : properties.items()) {
    // Example: {"price": 9.5, "sale": true, "tags": ["a"]} becomes {"price": 9.5, "sale": "true",
    // "tags": "[\"a\"]"}.
    parameters[key] = value.is_string() || value.is_number() ? value : Json(value.dump());
  }
  return parameters;
}

}  // namespace

FacebookAppEventsDestination::FacebookAppEventsDestination(
    std::shared_ptr<platform::FacebookAppEventsService> service)
    : DestinationPlugin(QStringLiteral("FacebookAppEvents")), service_(std::move(service)) {}

void FacebookAppEventsDestination::update(const Json&) {
  // The flag is set before the task starts, so a second update that arrives while initialisation
  // is still pending does nothing.
  if (initialized_) return;
  initialized_ = true;
  // The shared pointer keeps the destination alive for the detached task; shared_from_this throws
  // if the object is not owned by a shared_ptr.
  QCoro::Task<> initializing = initialize(shared_from_this());
  runLoggingFailures(std::move(initializing), QStringLiteral("FacebookAppEvents: initialisation"));
}

QCoro::Task<> FacebookAppEventsDestination::initialize(std::shared_ptr<FacebookAppEventsDestination> self) {
  EventlineAnalytics* client = self->analytics();
  // Thrown inside the task, so it ends as a logged warning rather than escaping update().
  if (!client) throw std::logic_error("The destination is not attached to a client");
  QCoro::Task<QString> reading = readAnonymousId(*client);
  const QString anonymousId = co_await std::move(reading);
  // An empty anonymous id leaves the service's user id untouched, but automatic logging is still
  // switched off.
  if (!anonymousId.isEmpty()) {
    QCoro::Task<> setting = self->service_->setUserId(anonymousId);
    co_await std::move(setting);
  }
  QCoro::Task<> switching = self->service_->setAutoLogAppEventsEnabled(false);
  co_await std::move(switching);
}

QCoro::Task<EventPtr> FacebookAppEventsDestination::track(std::shared_ptr<TrackEvent> event) {
  // Holding self keeps the destination alive across the suspension at the co_await below.
  const std::shared_ptr<FacebookAppEventsDestination> self = shared_from_this();
  const Json properties =
      event->properties && event->properties->is_object() ? *event->properties : Json::object();
  QString name = event->event;
  Json parameters;
  // The two lifecycle events keep their properties unconverted; only other events go through
  // parametersOf.
  if (name == QLatin1String("Application Installed")) {
    name = QStringLiteral("MOBILE_APP_INSTALL");
    parameters = properties;
  } else if (name == QLatin1String("Application Opened")) {
    name = QStringLiteral("fb_mobile_activate_app");
    parameters = properties;
  } else {
    parameters = parametersOf(properties);
  }
  QCoro::Task<> logging = service_->logEvent(name, std::move(parameters));
  QCoro::Task<> guarded =
      awaitLoggingFailures(std::move(logging), QStringLiteral("FacebookAppEvents: logging ") + event->event);
  co_await std::move(guarded);
  co_return event;
}

QCoro::Task<EventPtr> FacebookAppEventsDestination::identify(std::shared_ptr<IdentifyEvent> event) {
  const std::shared_ptr<FacebookAppEventsDestination> self = shared_from_this();
  // Only a user id that looks like an e-mail address is passed on; otherwise the event comes back
  // untouched with no service call.
  if (!event->userId || !event->userId->contains(QLatin1Char('@'))) co_return event;
  QCoro::Task<> setting = service_->setUserData(event->userId);
  QCoro::Task<> guarded =
      awaitLoggingFailures(std::move(setting), QStringLiteral("FacebookAppEvents: user data"));
  co_await std::move(guarded);
  co_return event;
}

}  // namespace kestrix::analytics
