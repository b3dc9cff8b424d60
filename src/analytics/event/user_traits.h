/*
 * Declares what is known of the user: an address, a company, an age and fourteen optional texts,
 * plus the custom keys held by JsonExtendable. It converts to and from JSON and compares member by
 * member.
 */
#pragma once

#include <QString>
#include <optional>

#include "analytics/event/address.h"
#include "analytics/event/company.h"
#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// What is known about the user; every field is optional.
struct UserTraits : JsonExtendable {
  std::optional<Address> address;
  std::optional<Company> company;
  std::optional<qint64> age;
  std::optional<QString> avatar;
  std::optional<QString> birthday;
  std::optional<QString> createdAt;
  std::optional<QString> description;
  std::optional<QString> email;
  std::optional<QString> firstName;
  std::optional<QString> gender;
  std::optional<QString> id;
  std::optional<QString> lastName;
  std::optional<QString> name;
  std::optional<QString> phone;
  std::optional<QString> title;
  std::optional<QString> username;
  std::optional<QString> website;

  Json toJson() const;
  static UserTraits fromJson(const Json& json);

  // Defaulted equality also compares the JsonExtendable base, so two traits are equal only when
  // their custom keys match as well.
  friend bool operator==(const UserTraits&, const UserTraits&) = default;
};

}  // namespace kestrix::analytics
