#pragma once

#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::analytics {

// One item of the deep-link stream: the event as a map with text keys, or an error when the
// host sent an error or something that is not such a map.
struct LinkStreamItem {
  nlohmann::ordered_json data;
  std::optional<QString> error;
};

}  // namespace kestrix::analytics
