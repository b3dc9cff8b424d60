#include "analytics/event/raw_event.h"

#include <string_view>

#include "analytics/event/context_json_cache.h"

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

std::string RawEvent::toJsonString() const {
  // One event loop writes events; each thread has its own cache and buffer all the same.
  thread_local ContextJsonCache contextText;
  thread_local std::string buffer;
  buffer.clear();
  JsonObjectWriter writer(buffer);
  writer.textOrNull("anonymousId", anonymousId);
  writer.textOrNull("messageId", messageId);
  writer.textOrNull("userId", userId);
  writer.textOrNull("timestamp", timestamp);
  writer.raw("context", context ? std::string_view(contextText.text(*context)) : "null");
  writer.valueOrNull("integrations", integrations);
  writer.raw("_metadata", "null");
  writeOwnKeys(writer);
  writer.text("type", eventTypeWireName(type_));
  writer.close();
  // The buffer keeps its capacity; the event's text gets exactly its size.
  return buffer;
}

}  // namespace kestrix::analytics
