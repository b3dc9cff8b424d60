/*
 * Declares the screen event, a RawEvent of type screen with the screen's name and optional
 * properties, which it writes between the shared keys and the closing "type".
 */
#pragma once

#include <QString>
#include <optional>

#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

// A screen the user saw.
class ScreenEvent : public RawEvent {
 public:
  explicit ScreenEvent(QString name, std::optional<Json> properties = std::nullopt)
      : RawEvent(EventType::screen), name(std::move(name)), properties(std::move(properties)) {}

  QString name;
  std::optional<Json> properties;

 protected:
  void writeOwnKeys(Json& json) const override;
  void writeOwnKeys(JsonObjectWriter& writer) const override;
};

}  // namespace kestrix::analytics
