#include "analytics/event/identify_event.h"

namespace kestrix::analytics {

void IdentifyEvent::writeOwnKeys(Json& json) const {
  json["traits"] = traits ? traits->toJson() : Json(nullptr);
}

}  // namespace kestrix::analytics
