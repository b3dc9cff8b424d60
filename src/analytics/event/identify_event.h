#pragma once

#include <optional>

#include "analytics/event/raw_event.h"
#include "analytics/event/user_traits.h"

namespace kestrix::analytics {

// Names the user; its traits are filled from the stored user record.
class IdentifyEvent : public RawEvent {
 public:
  IdentifyEvent() : RawEvent(EventType::identify) {}

  std::optional<UserTraits> traits;

 protected:
  void writeOwnKeys(Json& json) const override;
  void writeOwnKeys(JsonObjectWriter& writer) const override;
};

}  // namespace kestrix::analytics
