/*
 * Runs events through the four plugin stages: at once through executeNow() for as long as plugins
 * answer, then as a coroutine that resumes from the saved Run position. The before stage is
 * serialized by firstStageQueue_. process() claims the queue when it is free and otherwise queues
 * the before stage behind the current holder. The holding run releases the queue through
 * endBeforeStage() as soon as it leaves that stage or drops the event. Destinations are started
 * without being awaited, and plugin failures are reported and skipped instead of propagated.
 */
#include "analytics/client/timeline.h"

#include "analytics/client/destination_plugin.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/plugin_error.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

// Relies on the enum values 0 to 3 matching the positions in stages_ and kPluginTypes.
std::size_t indexOf(PluginType type) { return static_cast<std::size_t>(type); }

QString destinationKey(const Plugin& plugin) {
  const auto* destination = dynamic_cast<const DestinationPlugin*>(&plugin);
  return destination ? destination->key() : QStringLiteral("(unnamed)");
}

void reportDestinationFailure(const Plugin& plugin, std::exception_ptr failure) {
  const QString message = QStringLiteral("Destination ") + destinationKey(plugin) +
                          QStringLiteral(" failed to execute");
  reportInternalError(PluginError(message, failure));
  log(message + QStringLiteral(": ") + describeException(failure), LogFilterKind::warning);
}

void reportStageFailure(PluginType type, std::exception_ptr failure) {
  reportInternalError(PluginError(QStringLiteral("Plugin of stage ") + pluginTypeName(type) +
                                      QStringLiteral(" failed to execute"),
                                  failure));
}

// Runs one destination's work that has to wait; nothing it throws escapes.
QCoro::Task<> runDestination(std::shared_ptr<Plugin> plugin, EventPtr event) {
  // The task owns a shared_ptr to the plugin, so the plugin outlives the unawaited work. The event
  // it returns is discarded, because destinations never replace the run's event.
  std::exception_ptr failure;
  try {
    QCoro::Task<EventPtr> work = plugin->execute(std::move(event));
    co_await std::move(work);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) reportDestinationFailure(*plugin, failure);
}

// The task of a run that finished at once.
QCoro::Task<EventPtr> finished(EventPtr event) { co_return event; }

}  // namespace

void Timeline::add(std::shared_ptr<Plugin> plugin) {
  // The plugin joins its stage whether or not it is attached; only attached plugins get settings.
  stages_[indexOf(plugin->type())].push_back(plugin);
  EventlineAnalytics* analytics = plugin->analytics();
  if (!analytics) return;
  IntegrationsState& integrations = analytics->state().integrations();
  if (integrations.value()) plugin->update(*integrations.value());
  // The listener holds the plugin weakly, so after the plugin is gone it does nothing.
  integrations.addListener(
      [weak = std::weak_ptr<Plugin>(plugin)](const std::shared_ptr<Json>& settings) {
        const auto plugin = weak.lock();
        if (plugin && settings) plugin->update(*settings);
      });
}

// Not a coroutine itself: a run that finishes at once costs one frame, that of its task.
QCoro::Task<EventPtr> Timeline::process(EventPtr event) {
  // When another run holds the before stage, this event waits its turn in the queue. Otherwise
  // this run holds the queue from the start and must release it through endBeforeStage().
  if (!firstStageQueue_.tryClaim()) return processQueued(std::move(event));
  Run run = startRun(PluginType::before, PluginType::after, true);
  // A run that never had to wait ends here with an already finished task.
  if (runNow(run, event)) return finished(std::move(event));
  return finishRun(run, std::move(event));
}

QCoro::Task<EventPtr> Timeline::processQueued(EventPtr event) {
  ConcurrencyQueue<EventPtr>::Operation beforeStage = [this, event] {
    return applyPlugins(PluginType::before, event);
  };
  QCoro::Task<EventPtr> queued = firstStageQueue_.enqueue(std::move(beforeStage));
  EventPtr current = co_await std::move(queued);
  // A before stage that dropped the event ends the run here. Otherwise the rest starts at
  // enrichment without holding the queue.
  if (!current) co_return current;
  Run rest = startRun(PluginType::enrichment, PluginType::after, false);
  if (runNow(rest, current)) co_return current;
  QCoro::Task<EventPtr> finishing = finishRun(rest, std::move(current));
  EventPtr result = co_await std::move(finishing);
  co_return result;
}

QCoro::Task<EventPtr> Timeline::applyPlugins(PluginType type, EventPtr event) {
  Run run = startRun(type, type, false);
  if (runNow(run, event)) return finished(std::move(event));
  return finishRun(run, std::move(event));
}

Timeline::Run Timeline::startRun(PluginType first, PluginType last, bool holdsQueue) const {
  // The zeros are placeholders: enterStage() sets the stage, the plugin index and end.
  Run run{0, indexOf(last), 0, 0, holdsQueue};
  enterStage(run, indexOf(first));
  return run;
}

void Timeline::enterStage(Run& run, std::size_t stage) const {
  run.stage = stage;
  run.plugin = 0;
  // end is fixed on entering a stage, so plugins added to that stage during the run are not
  // reached by this run. A stage index past the array gives an empty stage.
  run.end = stage < stages_.size() ? stages_[stage].size() : 0;
}

bool Timeline::runNow(Run& run, EventPtr& event) {
  // A null event ends the run at once, releasing the queue if this run holds it.
  if (!event) {
    endBeforeStage(run);
    return true;
  }
  for (; run.stage <= run.lastStage; enterStage(run, run.stage + 1)) {
    const PluginType type = kPluginTypes[run.stage];
    for (; run.plugin < run.end; ++run.plugin) {
      const std::shared_ptr<Plugin>& plugin = stages_[run.stage][run.plugin];
      if (type == PluginType::destination) {
        // A destination is only started; the loop goes on with the same event.
        startDestination(plugin, event);
        continue;
      }
      std::optional<EventPtr> result;
      try {
        result = plugin->executeNow(event);
        // Returning false leaves run.plugin on this plugin, so finishRun() calls its execute()
        // next.
        if (!result) return false;
      } catch (...) {
        // A throwing plugin is skipped, and the event goes on unchanged.
        reportStageFailure(type, std::current_exception());
        continue;
      }
      event = std::move(*result);
      if (!event) {
        endBeforeStage(run);
        return true;
      }
    }
    // Leaving the before stage frees the queue at once. Example: event A waiting on an enrichment
    // plugin no longer blocks event B's before stage.
    if (type == PluginType::before) endBeforeStage(run);
  }
  return true;
}

QCoro::Task<EventPtr> Timeline::finishRun(Run run, EventPtr event) {
  do {
    const PluginType type = kPluginTypes[run.stage];
    // The shared_ptr is copied, so the plugin stays alive across the await even though stages_ may
    // grow meanwhile.
    const std::shared_ptr<Plugin> plugin = stages_[run.stage][run.plugin];
    std::exception_ptr failure;
    try {
      QCoro::Task<EventPtr> running = plugin->execute(event);
      EventPtr result = co_await std::move(running);
      event = std::move(result);
    } catch (...) {
      failure = std::current_exception();
    }
    // On failure, the event keeps its value from before this plugin.
    if (failure) reportStageFailure(type, failure);
    if (!event) {
      endBeforeStage(run);
      co_return event;
    }
    // After the awaited plugin, runNow() continues from the next one. Each time runNow() stops
    // again, the loop awaits that plugin.
    ++run.plugin;
  } while (!runNow(run, event));
  co_return event;
}

// Destinations are started in turn and never waited for: one that has to wait runs on its
// own.
void Timeline::startDestination(const std::shared_ptr<Plugin>& plugin, const EventPtr& event) {
  try {
    // An answer from executeNow() means the destination is done, and its result is ignored.
    if (plugin->executeNow(event)) return;
  } catch (...) {
    // A failure is logged as well as reported, and execute() is not tried afterwards.
    reportDestinationFailure(*plugin, std::current_exception());
    return;
  }
  // The returned task is neither awaited nor kept. runDestination() catches everything itself.
  runDestination(plugin, event);
}

void Timeline::endBeforeStage(Run& run) {
  // Only the run that claimed the queue releases it, and only once.
  if (!run.holdsQueue) return;
  run.holdsQueue = false;
  firstStageQueue_.release();
}

void Timeline::apply(const std::function<void(Plugin&)>& operation) const {
  for (const Stage& stage : stages_) {
    for (const auto& plugin : stage) operation(*plugin);
  }
}

bool Timeline::hasPlugins(PluginType type) const { return !stages_[indexOf(type)].empty(); }

std::vector<std::shared_ptr<Plugin>> Timeline::plugins(PluginType type) const {
  // Returns a copy of the stage's list.
  return stages_[indexOf(type)];
}

std::vector<std::shared_ptr<EventPlugin>> getPluginsWithFlush(const Timeline& timeline) {
  std::vector<std::shared_ptr<EventPlugin>> result;
  // Plugins are collected in stage order, then in order of addition.
  for (PluginType type : kPluginTypes) {
    for (const auto& plugin : timeline.plugins(type)) {
      if (auto eventPlugin = std::dynamic_pointer_cast<EventPlugin>(plugin))
        result.push_back(eventPlugin);
    }
  }
  return result;
}

}  // namespace kestrix::analytics
