/*
 * Forwards app opens and user ids to the mobile-analytics service without holding up the event
 * pipeline: each service call is wrapped in a small coroutine that holds a shared pointer to the
 * plugin and is detached with failure logging. Initialisation enables collection first and only
 * then sets the anonymous id as the user id.
 */
#include "analytics/destinations/plugin_firebase.h"

#include <stdexcept>

#include "analytics/client/anonymous_id.h"
#include "analytics/destinations/destination_failures.h"

namespace kestrix::analytics {

PluginFirebase::PluginFirebase(std::shared_ptr<platform::FirebaseAnalyticsService> service)
    : DestinationPlugin(QStringLiteral("Firebase")), service_(std::move(service)) {}

void PluginFirebase::update(const Json&) {
  if (hasInitialized_) return;
  // Set before the task starts, so repeated updates initialise once.
  hasInitialized_ = true;
  QCoro::Task<> initializing = initialize(shared_from_this());
  runLoggingFailures(std::move(initializing), QStringLiteral("Firebase: initialisation"));
}

QCoro::Task<> PluginFirebase::initialize(std::shared_ptr<PluginFirebase> self) {
  QCoro::Task<> enabling = self->service_->setAnalyticsCollectionEnabled(true);
  co_await std::move(enabling);
  EventlineAnalytics* client = self->analytics();
  // Collection has already been enabled at this point, so without a client the failure is logged
  // and the user id stays unset.
  if (!client) throw std::logic_error("The destination is not attached to a client");
  QCoro::Task<QString> reading = readAnonymousId(*client);
  const QString anonymousId = co_await std::move(reading);
  QCoro::Task<> setting = setUserId(self, anonymousId);
  co_await std::move(setting);
}

std::optional<EventPtr> PluginFirebase::trackNow(const std::shared_ptr<TrackEvent>& event) {
  if (event->event == QLatin1String("Application Opened")) {
    QCoro::Task<> logging = logAppOpen(shared_from_this());
    runLoggingFailures(std::move(logging), QStringLiteral("Firebase: app open"));
  }
  return event;
}

std::optional<EventPtr> PluginFirebase::identifyNow(const std::shared_ptr<IdentifyEvent>& event) {
  // A missing user id is still passed to the service as an empty optional rather than skipped.
  QCoro::Task<> setting = setUserId(shared_from_this(), event->userId);
  runLoggingFailures(std::move(setting), QStringLiteral("Firebase: user id"));
  return event;
}

// The wrapper holds `self`, keeping the plugin and its service alive until the detached call ends.
QCoro::Task<> PluginFirebase::logAppOpen(std::shared_ptr<PluginFirebase> self) {
  QCoro::Task<> logging = self->service_->logAppOpen();
  co_await std::move(logging);
}

QCoro::Task<> PluginFirebase::setUserId(std::shared_ptr<PluginFirebase> self, std::optional<QString> id) {
  QCoro::Task<> setting = self->service_->setUserId(std::move(id));
  co_await std::move(setting);
}

}  // namespace kestrix::analytics
