#pragma once

#include <QString>
#include <optional>

#include "analytics/event/address.h"
#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// What is known about the user's group; every field is optional. Kept only in the stored
// user record.
struct GroupTraits : JsonExtendable {
  std::optional<Address> address;
  std::optional<QString> avatar;
  std::optional<QString> createdAt;
  std::optional<QString> description;
  std::optional<QString> email;
  std::optional<QString> employees;
  std::optional<QString> id;
  std::optional<QString> industry;
  std::optional<QString> name;
  std::optional<QString> phone;
  std::optional<QString> website;
  std::optional<QString> plan;

  Json toJson() const;
  static GroupTraits fromJson(const Json& json);

  friend bool operator==(const GroupTraits&, const GroupTraits&) = default;
};

}  // namespace kestrix::analytics
