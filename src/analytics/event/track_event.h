/*
 * Declares the track event, a RawEvent of type track that holds the action's name in `event` and
 * its optional properties, written between the shared keys and the closing "type".
 */
#pragma once

#include <QString>
#include <optional>

#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

// A named user action with its properties.
class TrackEvent : public RawEvent {
 public:
  explicit TrackEvent(QString event, std::optional<Json> properties = std::nullopt)
      : RawEvent(EventType::track), event(std::move(event)), properties(std::move(properties)) {}

  QString event;
  std::optional<Json> properties;

 protected:
  void writeOwnKeys(Json& json) const override;
  void writeOwnKeys(JsonObjectWriter& writer) const override;
};

}  // namespace kestrix::analytics
