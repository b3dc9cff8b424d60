#pragma once

#include <memory>

#include "analytics/client/plugin.h"
#include "analytics/event/identify_event.h"
#include "analytics/event/screen_event.h"
#include "analytics/event/track_event.h"

namespace kestrix::analytics {

// A plugin that handles events by kind; each handler passes the event on unchanged by
// default. Event plugins are the ones a flush reaches.
class EventPlugin : public Plugin {
 public:
  // Hands a track event to track(), an identify event to identify(), a screen event to
  // screen(); other kinds pass unchanged.
  QCoro::Task<EventPtr> execute(EventPtr event) override;
  // The same choice among the handlers that answer at once; other kinds answer nothing.
  std::optional<EventPtr> executeNow(const EventPtr& event) override;

  // By default: trackNow()'s or identifyNow()'s answer, or the event unchanged.
  virtual QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event);
  virtual QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event);
  virtual QCoro::Task<EventPtr> screen(std::shared_ptr<ScreenEvent> event);
  // The handlers' counterparts for a plugin that finishes without waiting (see
  // Plugin::executeNow()): answer nothing by default, and then the handler above runs.
  virtual std::optional<EventPtr> trackNow(const std::shared_ptr<TrackEvent>& event);
  virtual std::optional<EventPtr> identifyNow(const std::shared_ptr<IdentifyEvent>& event);
  // Does nothing and completes at once.
  virtual QCoro::Task<> flush();

 protected:
  using Plugin::Plugin;
};

}  // namespace kestrix::analytics
