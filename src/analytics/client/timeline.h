#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "analytics/client/event_plugin.h"
#include "analytics/client/plugin.h"
#include "analytics/utils/concurrency_queue.h"

namespace kestrix::analytics {

// The plugins an event passes, by stage: before (one event at a time, in arrival order),
// enrichment, destination (each started in turn, none waited for) and after.
//
// An event runs through the plugins at once for as long as they answer at once
// (Plugin::executeNow()); from the first plugin that has to wait, the rest of its run is a
// task. Only that rest costs coroutine frames.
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
  using Stage = std::vector<std::shared_ptr<Plugin>>;
  // How far one event's run has come.
  struct Run {
    std::size_t stage;      // index into kPluginTypes
    std::size_t lastStage;  // the last stage the run takes in
    std::size_t plugin;     // the next plugin of the stage
    std::size_t end;        // the stage's plugins as the event entered it
    bool holdsQueue;        // the first-stage queue is this run's until its before stage ends
  };

  Run startRun(PluginType first, PluginType last, bool holdsQueue) const;
  void enterStage(Run& run, std::size_t stage) const;
  // Runs the plugins of `run` that answer at once, carrying `event`: true when the run is
  // over (`event` is its result, null when dropped), false when the plugin it stopped at has
  // to be waited for.
  bool runNow(Run& run, EventPtr& event);
  // The rest of a run that stopped at a plugin to be waited for.
  QCoro::Task<EventPtr> finishRun(Run run, EventPtr event);
  // process() for an event that found the first stage busy.
  QCoro::Task<EventPtr> processQueued(EventPtr event);
  void startDestination(const std::shared_ptr<Plugin>& plugin, const EventPtr& event);
  void endBeforeStage(Run& run);

  std::array<Stage, kPluginTypes.size()> stages_;
  ConcurrencyQueue<EventPtr> firstStageQueue_;
};

// Every event plugin of the timeline, stage by stage.
std::vector<std::shared_ptr<EventPlugin>> getPluginsWithFlush(const Timeline& timeline);

}  // namespace kestrix::analytics
