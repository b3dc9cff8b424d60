/*
 * Sends each event to a handler for its kind, both on the waiting path (execute) and on the
 * immediate one (executeNow). The default track and identify handlers first ask their immediate
 * counterparts and otherwise pass the event unchanged. A subclass can therefore override either
 * form, and the waiting path still picks up an immediate answer.
 */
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
  // Group and alias events fall through to the base Plugin's execute.
  return Plugin::execute(std::move(event));
}

std::optional<EventPtr> EventPlugin::executeNow(const EventPtr& event) {
  switch (event->type()) {
    case EventType::track:
      return trackNow(std::static_pointer_cast<TrackEvent>(event));
    case EventType::identify:
      return identifyNow(std::static_pointer_cast<IdentifyEvent>(event));
    // Screen has no immediate handler, so it answers nothing here even though screen() passes the
    // event through.
    case EventType::screen:
    case EventType::group:
    case EventType::alias:
      break;
  }
  return std::nullopt;
}

QCoro::Task<EventPtr> EventPlugin::track(std::shared_ptr<TrackEvent> event) {
  std::optional<EventPtr> now = trackNow(event);
  // For example, a trackNow override that returns a null event drops it, while one that returns
  // nullopt keeps the original event.
  co_return now ? std::move(*now) : EventPtr(std::move(event));
}

QCoro::Task<EventPtr> EventPlugin::identify(std::shared_ptr<IdentifyEvent> event) {
  std::optional<EventPtr> now = identifyNow(event);
  co_return now ? std::move(*now) : EventPtr(std::move(event));
}

QCoro::Task<EventPtr> EventPlugin::screen(std::shared_ptr<ScreenEvent> event) { co_return event; }

std::optional<EventPtr> EventPlugin::trackNow(const std::shared_ptr<TrackEvent>&) {
  return std::nullopt;
}

std::optional<EventPtr> EventPlugin::identifyNow(const std::shared_ptr<IdentifyEvent>&) {
  return std::nullopt;
}

QCoro::Task<> EventPlugin::flush() { co_return; }

}  // namespace kestrix::analytics
