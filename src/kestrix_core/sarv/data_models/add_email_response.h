#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// The service's answer to adding a scan item: the new item's identifier.
struct AddEmailResponse {
  QString id;

  // "id" is required text; anything else throws TypeException.
  static AddEmailResponse fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;

  bool operator==(const AddEmailResponse&) const = default;
};

}  // namespace kestrix::core
