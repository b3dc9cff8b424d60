#include "analytics/client/destination_plugin.h"

#include "analytics/client/timeline.h"

namespace kestrix::analytics {

DestinationPlugin::DestinationPlugin(QString key)
    : EventPlugin(PluginType::destination), key_(std::move(key)), timeline_(std::make_unique<Timeline>()) {}

DestinationPlugin::~DestinationPlugin() = default;

void DestinationPlugin::configure(EventlineAnalytics& analytics) {
  EventPlugin::configure(analytics);
  timeline_->apply([&analytics](Plugin& plugin) { plugin.configure(analytics); });
}

QCoro::Task<EventPtr> DestinationPlugin::process(EventPtr event) {
  if (!analytics()) co_return EventPtr{};
  EventPtr before = co_await timeline_->applyPlugins(PluginType::before, event);
  if (!before) co_return EventPtr{};
  EventPtr enriched = co_await timeline_->applyPlugins(PluginType::enrichment, before);
  if (!enriched) co_return EventPtr{};
  co_await EventPlugin::execute(enriched);
  co_return co_await timeline_->applyPlugins(PluginType::after, event);
}

}  // namespace kestrix::analytics
