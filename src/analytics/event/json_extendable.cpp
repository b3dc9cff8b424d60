/*
 * Separates the keys a record does not own when reading, and appends them back when writing.
 */
#include "analytics/event/json_extendable.h"

#include <algorithm>

namespace kestrix::analytics {

Json JsonExtendable::collectCustom(const Json& input,
                                   std::initializer_list<std::string_view> ownKeys) {
  Json custom = Json::object();
  const auto wrapped = input.find("custom");
  if (wrapped != input.end()) custom["custom"] = *wrapped;
  for (auto it = input.begin(); it != input.end(); ++it) {
    const std::string& key = it.key();
    if (key == "custom" || std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end())
      continue;
    custom[key] = it.value();
  }
  return custom;
}

Json JsonExtendable::withCustom(Json own) const {
  // Assigning to an existing key replaces its value in place. A custom key named like an own key
  // therefore keeps the own key's position.
  for (auto it = custom.begin(); it != custom.end(); ++it) own[it.key()] = it.value();
  return own;
}

}  // namespace kestrix::analytics
