/*
 * Writes a track event's own keys, "event" then "properties" (null when absent), once into a Json
 * object and once as text.
 */
#include "analytics/event/track_event.h"

namespace kestrix::analytics {

void TrackEvent::writeOwnKeys(Json& json) const {
  json["event"] = toJsonText(event);
  json["properties"] = properties ? *properties : Json(nullptr);
}

void TrackEvent::writeOwnKeys(JsonObjectWriter& writer) const {
  writer.text("event", event);
  writer.valueOrNull("properties", properties);
}

}  // namespace kestrix::analytics
