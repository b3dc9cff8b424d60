#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

Json RawEvent::toJson() const {
  Json json = Json::object();
  json["anonymousId"] = textOrNull(anonymousId);
  json["messageId"] = textOrNull(messageId);
  json["userId"] = textOrNull(userId);
  json["timestamp"] = textOrNull(timestamp);
  json["context"] = context ? context->toJson() : Json(nullptr);
  json["integrations"] = integrations ? *integrations : Json(nullptr);
  json["_metadata"] = nullptr;
  writeOwnKeys(json);
  json["type"] = toJsonText(eventTypeWireName(type_));
  return json;
}

}  // namespace kestrix::analytics
