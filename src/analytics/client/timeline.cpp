#include "analytics/client/timeline.h"

#include "analytics/client/destination_plugin.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/plugin_error.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

QString destinationKey(const Plugin& plugin) {
  const auto* destination = dynamic_cast<const DestinationPlugin*>(&plugin);
  return destination ? destination->key() : QStringLiteral("(unnamed)");
}

// Runs one destination's work; nothing it throws escapes.
QCoro::Task<> runDestination(std::shared_ptr<Plugin> plugin, EventPtr event) {
  std::exception_ptr failure;
  try {
    QCoro::Task<EventPtr> work = plugin->execute(std::move(event));
    co_await std::move(work);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  const QString message = QStringLiteral("Destination ") + destinationKey(*plugin) +
                          QStringLiteral(" failed to execute");
  reportInternalError(PluginError(message, failure));
  log(message + QStringLiteral(": ") + describeException(failure), LogFilterKind::warning);
}

}  // namespace

void Timeline::add(std::shared_ptr<Plugin> plugin) {
  plugins_[plugin->type()].push_back(plugin);
  EventlineAnalytics* analytics = plugin->analytics();
  if (!analytics) return;
  IntegrationsState& integrations = analytics->state().integrations();
  if (integrations.value()) plugin->update(*integrations.value());
  integrations.addListener(
      [weak = std::weak_ptr<Plugin>(plugin)](const std::shared_ptr<Json>& settings) {
        const auto plugin = weak.lock();
        if (plugin && settings) plugin->update(*settings);
      });
}

QCoro::Task<EventPtr> Timeline::process(EventPtr event) {
  ConcurrencyQueue<EventPtr>::Operation beforeStage = [this, event] {
    return applyPlugins(PluginType::before, event);
  };
  QCoro::Task<EventPtr> queued = firstStageQueue_.enqueue(std::move(beforeStage));
  EventPtr before = co_await std::move(queued);
  if (!before) co_return EventPtr{};
  // A stage without plugins gives back its event: it is not run at all.
  EventPtr enriched = before;
  if (hasPlugins(PluginType::enrichment)) {
    QCoro::Task<EventPtr> enrichmentStage = applyPlugins(PluginType::enrichment, before);
    enriched = co_await std::move(enrichmentStage);
    if (!enriched) co_return EventPtr{};
  }
  if (hasPlugins(PluginType::destination)) {
    QCoro::Task<EventPtr> destinationStage = applyPlugins(PluginType::destination, enriched);
    co_await std::move(destinationStage);
  }
  if (!hasPlugins(PluginType::after)) co_return enriched;
  QCoro::Task<EventPtr> afterStage = applyPlugins(PluginType::after, enriched);
  EventPtr after = co_await std::move(afterStage);
  co_return after;
}

QCoro::Task<EventPtr> Timeline::applyPlugins(PluginType type, EventPtr event) {
  const std::vector<std::shared_ptr<Plugin>> stage = plugins(type);
  EventPtr current = std::move(event);
  for (const auto& plugin : stage) {
    if (!current) break;
    if (type == PluginType::destination) {
      runDestination(plugin, current);
      continue;
    }
    std::exception_ptr failure;
    try {
      QCoro::Task<EventPtr> running = plugin->execute(current);
      EventPtr result = co_await std::move(running);
      current = std::move(result);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      reportInternalError(PluginError(QStringLiteral("Plugin of stage ") + pluginTypeName(type) +
                                          QStringLiteral(" failed to execute"),
                                      failure));
    }
  }
  co_return current;
}

void Timeline::apply(const std::function<void(Plugin&)>& operation) const {
  for (PluginType type : kPluginTypes) {
    for (const auto& plugin : plugins(type)) operation(*plugin);
  }
}

bool Timeline::hasPlugins(PluginType type) const { return plugins_.contains(type); }

std::vector<std::shared_ptr<Plugin>> Timeline::plugins(PluginType type) const {
  const auto it = plugins_.find(type);
  return it == plugins_.end() ? std::vector<std::shared_ptr<Plugin>>{} : it->second;
}

std::vector<std::shared_ptr<EventPlugin>> getPluginsWithFlush(const Timeline& timeline) {
  std::vector<std::shared_ptr<EventPlugin>> result;
  for (PluginType type : kPluginTypes) {
    for (const auto& plugin : timeline.plugins(type)) {
      if (auto eventPlugin = std::dynamic_pointer_cast<EventPlugin>(plugin))
        result.push_back(eventPlugin);
    }
  }
  return result;
}

}  // namespace kestrix::analytics
