#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "analytics/event/context.h"
#include "analytics/event/event_type.h"
#include "analytics/event/json_fields.h"
#include "analytics/event/json_object_writer.h"

namespace kestrix::analytics {

// The base of every event. Events are mutable: the client stamps them and the plugins fill
// them in place. All events share the stored context object.
class RawEvent {
 public:
  virtual ~RawEvent() = default;

  EventType type() const { return type_; }

  std::optional<QString> anonymousId;
  std::optional<QString> messageId;
  std::optional<QString> userId;
  std::optional<QString> timestamp;
  std::shared_ptr<Context> context;
  std::optional<Json> integrations;

  // Every key, absent values as null: "anonymousId", "messageId", "userId", "timestamp",
  // "context", "integrations", "_metadata" (always null), the kind's own keys, then "type".
  Json toJson() const;
  // `toJson()` as JSON text, the bytes its `dump()` gives. The context's text is kept from
  // one event to the next until the context changes, so a destination that sends events as
  // text does not build every event's context again.
  std::string toJsonString() const;

 protected:
  explicit RawEvent(EventType type) : type_(type) {}
  RawEvent(const RawEvent&) = default;
  RawEvent& operator=(const RawEvent&) = default;

  virtual void writeOwnKeys(Json& json) const = 0;
  // The same keys, as text.
  virtual void writeOwnKeys(JsonObjectWriter& writer) const = 0;

 private:
  EventType type_;
};

using EventPtr = std::shared_ptr<RawEvent>;

}  // namespace kestrix::analytics
