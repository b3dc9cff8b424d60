#include "analytics/client/event_plugin.h"

namespace kestrix::analytics {

QCoro::Task<EventPtr> EventPlugin::execute(EventPtr event) {
  switch (event->type()) {
    case EventType::track:
      return track(std::static_pointer_cast<TrackEvent>(std::move(event)));
    case EventType::identify:
      return identify(std::static_pointer_cast<IdentifyEvent>(std::move(event)));
    case EventType::screen:
      return screen(std::static_pointer_cast<ScreenEvent>(std::move(event)));
    case EventType::group:
    case EventType::alias:
      break;
  }
  return Plugin::execute(std::move(event));
}

QCoro::Task<EventPtr> EventPlugin::track(std::shared_ptr<TrackEvent> event) { co_return event; }

QCoro::Task<EventPtr> EventPlugin::identify(std::shared_ptr<IdentifyEvent> event) {
  co_return event;
}

QCoro::Task<EventPtr> EventPlugin::screen(std::shared_ptr<ScreenEvent> event) { co_return event; }

QCoro::Task<> EventPlugin::flush() { co_return; }

}  // namespace kestrix::analytics
