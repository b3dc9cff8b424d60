#pragma once

#include <QString>
#include <chrono>

#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

// Stamps an event: a new random UUID as its message id and the current local time as its
// timestamp, each only when the event has none.
void applyRawEventData(RawEvent& event);

// `time` in the device's local time zone, ISO-8601 without a zone designator, with
// milliseconds and, when not zero, three more digits of microseconds:
// "2024-05-06T14:03:07.120" or "2024-05-06T14:03:07.120455".
QString formatEventTimestamp(std::chrono::system_clock::time_point time);

}  // namespace kestrix::analytics
