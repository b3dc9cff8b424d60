#include "analytics/event/screen_event.h"

namespace kestrix::analytics {

void ScreenEvent::writeOwnKeys(Json& json) const {
  json["name"] = toJsonText(name);
  json["properties"] = properties ? *properties : Json(nullptr);
}

}  // namespace kestrix::analytics
