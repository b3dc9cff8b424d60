#pragma once

#include <QString>

namespace kestrix::analytics {

// The kind of an event. Only track, identify and screen events are ever made.
enum class EventType { track = 0, identify = 1, screen = 2, group = 3, alias = 4 };

// The wire name written as the event's "type": "track", "identify", ...
QString eventTypeWireName(EventType type);
// "EventType." followed by the value's name.
QString eventTypeText(EventType type);

}  // namespace kestrix::analytics
