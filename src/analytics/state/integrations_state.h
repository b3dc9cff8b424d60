#pragma once

#include <QString>
#include <memory>

#include "analytics/event/json_fields.h"
#include "analytics/utils/observable_value.h"

namespace kestrix::analytics {

// The destination settings: a map from destination key to that destination's settings,
// held as one shared object (an empty map at first). Setting another object tells the
// listeners; changing the held object in place does not.
class IntegrationsState : public ObservableValue<std::shared_ptr<Json>> {
 public:
  IntegrationsState() : ObservableValue(std::make_shared<Json>(Json::object())) {}

  // Puts `settings` under `key` in the current map, in place: no listener is told.
  void addIntegration(const QString& key, Json settings) {
    (*value())[toJsonText(key)] = std::move(settings);
  }
};

}  // namespace kestrix::analytics
