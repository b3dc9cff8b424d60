#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "analytics/client/event_plugin.h"
#include "analytics/client/plugin.h"
#include "analytics/utils/concurrency_queue.h"

namespace kestrix::analytics {

// The plugins an event passes, by stage: before (one event at a time, in arrival order),
// enrichment, destination (each started in turn, none waited for) and after.
class Timeline {
 public:
  // Appends the plugin to its stage. A plugin attached to a client then receives the
  // current destination settings and every later change (so twice at once when settings
  // are present). Plugins are never removed.
  void add(std::shared_ptr<Plugin> plugin);

  // Runs the four stages: the event as the after stage left it, or null when a stage
  // dropped it. The after stage sees the enrichment result.
  QCoro::Task<EventPtr> process(EventPtr event);

  // Runs one stage. A failing plugin is reported (a destination's also logged as a warning)
  // and the event goes on unchanged; a null result drops the event and ends the stage.
  QCoro::Task<EventPtr> applyPlugins(PluginType type, EventPtr event);

  // Calls `operation` for every plugin, stage by stage, in order of addition.
  void apply(const std::function<void(Plugin&)>& operation) const;

  std::vector<std::shared_ptr<Plugin>> plugins(PluginType type) const;
  bool hasPlugins(PluginType type) const;

 private:
  std::map<PluginType, std::vector<std::shared_ptr<Plugin>>> plugins_;
  ConcurrencyQueue<EventPtr> firstStageQueue_;
};

// Every event plugin of the timeline, stage by stage.
std::vector<std::shared_ptr<EventPlugin>> getPluginsWithFlush(const Timeline& timeline);

}  // namespace kestrix::analytics
