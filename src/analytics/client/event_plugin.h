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

  virtual QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event);
  virtual QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event);
  virtual QCoro::Task<EventPtr> screen(std::shared_ptr<ScreenEvent> event);
  // Does nothing and completes at once.
  virtual QCoro::Task<> flush();

 protected:
  using Plugin::Plugin;
};

}  // namespace kestrix::analytics
