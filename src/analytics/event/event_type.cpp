/*
 * Maps each event type to the name written on the wire, and to a text form prefixed with
 * EventType.
 */
#include "analytics/event/event_type.h"

namespace kestrix::analytics {

QString eventTypeWireName(EventType type) {
  switch (type) {
    case EventType::track:
      return QStringLiteral("track");
    case EventType::identify:
      return QStringLiteral("identify");
    case EventType::screen:
      return QStringLiteral("screen");
    case EventType::group:
      return QStringLiteral("group");
    case EventType::alias:
      // Breaking out here means a value outside the enumerators also yields alias.
      break;
  }
  return QStringLiteral("alias");
}

QString eventTypeText(EventType type) {
  return QStringLiteral("EventType.") + eventTypeWireName(type);
}

}  // namespace kestrix::analytics
