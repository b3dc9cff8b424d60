/*
 * Runs an event through a destination's own timeline around delivery. The before and enrichment
 * stages may replace the event or drop it, then the inherited per-kind handler delivers it, and
 * the after stage sees the incoming event. A plugin not attached to a client answers every event
 * with a null, dropped event.
 */
#include "analytics/client/destination_plugin.h"

#include "analytics/client/timeline.h"

namespace kestrix::analytics {

DestinationPlugin::DestinationPlugin(QString key)
    : EventPlugin(PluginType::destination),
      key_(std::move(key)),
      timeline_(std::make_unique<Timeline>()) {}

DestinationPlugin::~DestinationPlugin() = default;

void DestinationPlugin::configure(EventlineAnalytics& analytics) {
  EventPlugin::configure(analytics);
  timeline_->apply([&analytics](Plugin& plugin) { plugin.configure(analytics); });
}

std::optional<EventPtr> DestinationPlugin::executeNow(const EventPtr& event) {
  // With no client, the answer is given at once as a dropped (null) event, the same as process()
  // gives.
  if (!analytics()) return EventPtr{};
  for (PluginType type : {PluginType::before, PluginType::enrichment, PluginType::after}) {
    // Any own plugin in a stage means no immediate answer, even when the handler could answer at
    // once.
    if (timeline_->hasPlugins(type)) return std::nullopt;
  }
  if (!EventPlugin::executeNow(event)) return std::nullopt;
  return event;
}

QCoro::Task<EventPtr> DestinationPlugin::process(EventPtr event) {
  if (!analytics()) co_return EventPtr{};
  // Stages of the own timeline that have no plugins give back their event unrun.
  EventPtr before = event;
  if (timeline_->hasPlugins(PluginType::before)) {
    QCoro::Task<EventPtr> beforeStage = timeline_->applyPlugins(PluginType::before, event);
    before = co_await std::move(beforeStage);
    if (!before) co_return EventPtr{};
  }
  EventPtr enriched = before;
  if (timeline_->hasPlugins(PluginType::enrichment)) {
    QCoro::Task<EventPtr> enrichmentStage = timeline_->applyPlugins(PluginType::enrichment, before);
    enriched = co_await std::move(enrichmentStage);
    if (!enriched) co_return EventPtr{};
  }
  QCoro::Task<EventPtr> delivery = EventPlugin::execute(enriched);
  co_await std::move(delivery);
  // Delivery's result is discarded: with no after plugins the incoming event is returned, and the
  // after stage also works on the incoming event, not the enriched one.
  if (!timeline_->hasPlugins(PluginType::after)) co_return event;
  QCoro::Task<EventPtr> afterStage = timeline_->applyPlugins(PluginType::after, event);
  EventPtr after = co_await std::move(afterStage);
  co_return after;
}

}  // namespace kestrix::analytics
