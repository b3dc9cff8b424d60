#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace kestrix::platform {

// One call made to an outside analytics service: its name and its arguments by name, in
// the order the call takes them.
struct VendorCall {
  QString name;
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();

  friend bool operator==(const VendorCall&, const VendorCall&) = default;
};

}  // namespace kestrix::platform
