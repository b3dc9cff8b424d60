/*
 * Writes the identify event's traits key for both output paths. The key is always present, as the
 * traits object or as JSON null.
 */
#include "analytics/event/identify_event.h"

namespace kestrix::analytics {

void IdentifyEvent::writeOwnKeys(Json& json) const {
  json["traits"] = traits ? traits->toJson() : Json(nullptr);
}

void IdentifyEvent::writeOwnKeys(JsonObjectWriter& writer) const {
  if (traits) {
    writer.value("traits", traits->toJson());
  } else {
    writer.raw("traits", "null");
  }
}

}  // namespace kestrix::analytics
