#pragma once

#include <QString>
#include <memory>

#include "analytics/client/event_plugin.h"

namespace kestrix::analytics {

class Timeline;

// A plugin that delivers events to one outside service, known by `key` in the destination
// settings. It has a timeline of its own for plugins that act on this destination only.
class DestinationPlugin : public EventPlugin {
 public:
  ~DestinationPlugin() override;

  const QString& key() const { return key_; }
  Timeline& timeline() { return *timeline_; }

  // Configures the plugin and every plugin of its own timeline.
  void configure(EventlineAnalytics& analytics) override;
  QCoro::Task<EventPtr> execute(EventPtr event) override { return process(std::move(event)); }
  // process() at once, when the own timeline is empty and the handler answers at once.
  std::optional<EventPtr> executeNow(const EventPtr& event) override;

  // Only when attached to a client: the own timeline's before and enrichment stages, the
  // handler of the event's kind, then the own after stage on the incoming event.
  QCoro::Task<EventPtr> process(EventPtr event);

 protected:
  explicit DestinationPlugin(QString key);

 private:
  QString key_;
  std::unique_ptr<Timeline> timeline_;
};

}  // namespace kestrix::analytics
