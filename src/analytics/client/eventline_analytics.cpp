/*
 * Implements the analytics client. Events are held in a bounded queue until the persisted state
 * loads; after that they are counted by the flush policies and run through the timeline. Plugins
 * are queued in the same way, and onStateReady attaches them and then replays the held events.
 * init runs once: it fetches the settings within the settings wait, makes a first flush check,
 * sets up the lifecycle hooks and checks the installed version, and it logs its failures instead
 * of throwing them.
 */
#include "analytics/client/eventline_analytics.h"

#include <QUuid>

#include "analytics/client/destination_plugin.h"
#include "analytics/client/inject_context.h"
#include "analytics/client/inject_user_info.h"
#include "analytics/event/identify_event.h"
#include "analytics/event/raw_event_data.h"
#include "analytics/event/screen_event.h"
#include "analytics/event/track_event.h"
#include "analytics/native_context/context_from_native.h"
#include "analytics/state/store_impl.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/bounded_wait.h"
#include "analytics/utils/log_factory.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

// Builds the first stored context from the native device data with empty user traits; the state
// manager is given this as a factory.
QCoro::Task<Context> firstContext(const NativeContextSource* source) {
  QCoro::Task<NativeContext> reading = source->nativeContext();
  const NativeContext native = co_await std::move(reading);
  co_return contextFromNative(native, UserTraits{});
}

// The task of an event held until the state is ready: finished at once, with the event.
QCoro::Task<EventPtr> heldEvent(EventPtr event) { co_return event; }

}  // namespace

// This relies on declaration order: services_ is built before contextSource_, state_ and
// httpClient_, which read from it. Moving it below them would make them read an unconstructed
// member.
EventlineAnalytics::EventlineAnalytics(Configuration configuration, std::shared_ptr<Store> store,
                                       ClientServices services)
    : services_(std::move(services)),
      contextSource_(services_.platform, *services_.clock, services_.timeouts.nativeContext,
                     configuration.collectDeviceId),
      state_(std::move(store), configuration,
             [source = &contextSource_] { return firstContext(source); }),
      httpClient_(services_.http, configuration.settingsHost, services_.timeouts.settingsFetch),
      flushPolicyExecuter_(configuration.flushPolicies,
                           [this] { detach(flush(), QStringLiteral("analytics flush")); }) {
  LogFactory::setDebugEnabled(configuration.debug);
  auto injectUserInfo = std::make_shared<InjectUserInfo>();
  auto injectContext =
      std::make_shared<InjectContext>(QUuid::createUuid().toString(QUuid::WithoutBraces));
  // Connected before loading starts: a store that answers at once makes the state ready
  // within init().
  QObject::connect(&state_.readySignal(), &platform::CompletionSignal::completed, &lifetime_,
                   [this] { onStateReady(); });
  // Storage failures go to error() and are reported, not thrown.
  state_.init([this](std::exception_ptr failure) { error(std::move(failure)); });
  // The two built-in plugins are added before any caller's plugin, so they lead the pending queue
  // or the timeline.
  addPlugin(std::move(injectUserInfo));
  addPlugin(std::move(injectContext));
  // Started last. Its trigger detaches flush() instead of awaiting it.
  flushPolicyExecuter_.start();
}

EventlineAnalytics::~EventlineAnalytics() = default;

QCoro::Task<EventPtr> EventlineAnalytics::track(QString event, std::optional<QString> email,
                                                std::optional<Json> properties) {
  auto trackEvent = std::make_shared<TrackEvent>(std::move(event), std::move(properties));
  trackEvent->userId = std::move(email);
  return process(std::move(trackEvent));
}

QCoro::Task<EventPtr> EventlineAnalytics::screen(QString name) {
  return process(std::make_shared<ScreenEvent>(std::move(name)));
}

QCoro::Task<EventPtr> EventlineAnalytics::identify(QString userId) {
  auto identifyEvent = std::make_shared<IdentifyEvent>();
  identifyEvent->userId = std::move(userId);
  return process(std::move(identifyEvent));
}

// Not a coroutine itself: the timeline's task is handed on, which spares every event a frame.
QCoro::Task<EventPtr> EventlineAnalytics::process(EventPtr event) {
  applyRawEventData(*event);
  if (!state_.isReady()) {
    pendingEvents_.push_back(event);
    // The queue is capped: when a 1001st event arrives, the oldest one is popped, so at most
    // kMaxPendingEvents are held.
    if (pendingEvents_.size() > kMaxPendingEvents) {
      pendingEvents_.pop_front();
      log(QStringLiteral(
              "More than %1 events arrived before the state was ready; dropped the oldest")
              .arg(kMaxPendingEvents),
          LogFilterKind::warning);
    }
    // The caller gets its own event back at once. The timeline's result comes later, in
    // onStateReady, and goes nowhere.
    return heldEvent(std::move(event));
  }
  // Only events that enter here after readiness are counted; replayed held events skip the flush
  // policies.
  flushPolicyExecuter_.notify(*event);
  return timeline_.process(std::move(event));
}

QCoro::Task<> EventlineAnalytics::flush() {
  flushPolicyExecuter_.reset();
  std::vector<QCoro::Task<>> flushes;
  // Every flush is started before any is awaited, so the plugins flush concurrently. The first one
  // awaited that throws ends the wait.
  for (const auto& plugin : getPluginsWithFlush(timeline_)) flushes.push_back(plugin->flush());
  for (auto& running : flushes) co_await std::move(running);
}

void EventlineAnalytics::addPlugin(std::shared_ptr<Plugin> plugin, std::optional<Json> settings) {
  // Settings are stored even while the destination is only queued. A plugin of destination type
  // that is not a DestinationPlugin has its settings ignored.
  if (settings && plugin->type() == PluginType::destination) {
    if (const auto* destination = dynamic_cast<const DestinationPlugin*>(plugin.get())) {
      state_.integrations().addIntegration(destination->key(), std::move(*settings));
    }
  }
  if (state_.isReady()) {
    attachPlugin(plugin);
  } else {
    pendingPlugins_.push_back(std::move(plugin));
  }
}

void EventlineAnalytics::attachPlugin(const std::shared_ptr<Plugin>& plugin) {
  plugin->configure(*this);
  timeline_.add(plugin);
  // Announced only after the plugin is configured and in the timeline.
  lastPluginAdded_.setValue(plugin);
}

void EventlineAnalytics::error(std::exception_ptr failure) {
  reportInternalError(std::move(failure));
}

void EventlineAnalytics::onStateReady() {
  // Guards against the ready signal being handled twice.
  if (stateReadyHandled_) return;
  stateReadyHandled_ = true;
  if (state_.configuration().trackDeepLinks) {
    linkSubscription_ = services_.platform->listenLinks(
        &lifetime_, [this](const LinkStreamItem& item) { onLinkStreamItem(item); });
  }
  // Both queues are moved into locals and cleared before the replay. With the state now ready, a
  // plugin or event added during the replay goes straight to the timeline instead of into a queue
  // being iterated.
  const std::vector<std::shared_ptr<Plugin>> plugins = std::move(pendingPlugins_);
  pendingPlugins_.clear();
  for (const auto& plugin : plugins) attachPlugin(plugin);
  const std::deque<EventPtr> events = std::move(pendingEvents_);
  pendingEvents_.clear();
  for (const EventPtr& event : events) {
    // Each held event is started detached, in arrival order.
    detach(timeline_.process(event), QStringLiteral("analytics held event"));
  }
}

void EventlineAnalytics::trackInBackground(const QString& event, Json properties) {
  detach(track(event, std::nullopt, std::move(properties)),
         QStringLiteral("analytics track ") + event);
}

QCoro::Task<> EventlineAnalytics::init() {
  // A second call, whether during a run or after a success, only warns. After a failure
  // initialized_ stays false, so init can run again.
  if (initialized_ || initializing_) {
    log(QStringLiteral("EventlineClient already initialized"), LogFilterKind::warning);
    co_return;
  }
  initializing_ = true;
  std::exception_ptr failure;
  try {
    co_await runInit();
  } catch (...) {
    failure = std::current_exception();
  }
  initializing_ = false;
  if (failure) {
    log(QStringLiteral("Error initializing EventlineClient: ") + describeException(failure),
        LogFilterKind::error);
  }
}

QCoro::Task<> EventlineAnalytics::runInit() {
  co_await fetchSettingsAtStartUp();
  // Runs after the integrations are set, whether they were fetched or are the defaults.
  flushPolicyExecuter_.manualFlush();
  setupLifecycleEvents();
  co_await checkInstalledVersion();
  initialized_ = true;
}

QCoro::Task<> EventlineAnalytics::fetchSettingsAtStartUp() {
  // A silent settings server must not hold start-up (and the first screen) back for the
  // whole fetch time-out.
  const std::chrono::milliseconds limit = services_.timeouts.settingsWait;
  QCoro::Task<std::optional<bool>> waiting = boundedWait(fetchSettings(), *services_.clock, limit);
  const std::optional<bool> fetched = co_await std::move(waiting);
  // A true or false result means the fetch finished and has already applied settings. Only an
  // empty result, the wait running out, falls through here, while the fetch carries on and applies
  // its settings later.
  if (fetched) co_return;
  log(QStringLiteral("No settings from Eventline within %1 ms. Will use the default settings "
                     "until they arrive.")
          .arg(limit.count()),
      LogFilterKind::warning);
  useDefaultSettings();
}

QCoro::Task<bool> EventlineAnalytics::fetchSettings() {
  QCoro::Task<std::optional<EventlineAPISettings>> fetching =
      httpClient_.settingsFor(state_.configuration().writeKey);
  const std::optional<EventlineAPISettings> settings = co_await std::move(fetching);
  if (!settings) {
    log(QStringLiteral("Could not receive settings from Eventline. Will use the default settings."),
        LogFilterKind::warning);
    useDefaultSettings();
    co_return false;
  }
  // Only the integrations part of the fetched settings is kept.
  state_.integrations().setValue(std::make_shared<Json>(settings->integrations));
  co_return true;
}

void EventlineAnalytics::useDefaultSettings() {
  state_.integrations().setValue(
      std::make_shared<Json>(state_.configuration().defaultIntegrationSettings));
}

std::shared_ptr<EventlineAnalytics> createClient(Configuration configuration,
                                                 const QString& documentsDir,
                                                 ClientServices services) {
  return std::make_shared<EventlineAnalytics>(std::move(configuration), storeFactory(documentsDir),
                                              std::move(services));
}

}  // namespace kestrix::analytics
