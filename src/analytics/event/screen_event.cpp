/*
 * Writes a screen event's own keys, "name" then "properties" (null when absent), once into a Json
 * object and once as text.
 */
#include "analytics/event/screen_event.h"

namespace kestrix::analytics {

void ScreenEvent::writeOwnKeys(Json& json) const {
  json["name"] = toJsonText(name);
  json["properties"] = properties ? *properties : Json(nullptr);
}

void ScreenEvent::writeOwnKeys(JsonObjectWriter& writer) const {
  writer.text("name", name);
  writer.valueOrNull("properties", properties);
}

}  // namespace kestrix::analytics
