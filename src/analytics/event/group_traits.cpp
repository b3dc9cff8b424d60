/*
 * Converts group traits to and from JSON through one table of key and member-pointer pairs, so the
 * text fields are written and read in the table's order. Address is handled separately as a nested
 * object written ahead of them. Unlisted keys go to custom.
 */
#include "analytics/event/group_traits.h"

#include <array>
#include <utility>

namespace kestrix::analytics {
namespace {

constexpr std::array<std::pair<const char*, std::optional<QString> GroupTraits::*>, 11> kGroupTexts{{
    {"avatar", &GroupTraits::avatar},
    {"createdAt", &GroupTraits::createdAt},
    {"description", &GroupTraits::description},
    {"email", &GroupTraits::email},
    {"employees", &GroupTraits::employees},
    {"id", &GroupTraits::id},
    {"industry", &GroupTraits::industry},
    {"name", &GroupTraits::name},
    {"phone", &GroupTraits::phone},
    {"website", &GroupTraits::website},
    {"plan", &GroupTraits::plan},
}};

}  // namespace

Json GroupTraits::toJson() const {
  Json own = Json::object();
  if (address) own["address"] = address->toJson();
  for (const auto& [key, field] : kGroupTexts) writeIfPresent(own, key, this->*field);
  return withCustom(std::move(own));
}

GroupTraits GroupTraits::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("group traits"));
  GroupTraits traits;
  // A null address reads as absent; any other non-object value throws JsonFormatError.
  if (const Json* address = readOptionalObject(json, "address")) {
    traits.address = Address::fromJson(*address);
  }
  for (const auto& [key, field] : kGroupTexts) traits.*field = readOptionalText(json, key);
  // This list must hold address plus every key in the table. A table key missing here would also
  // be copied into custom and, on writing, would replace its field's value.
  traits.custom =
      collectCustom(json, {"address", "avatar", "createdAt", "description", "email", "employees",
                           "id", "industry", "name", "phone", "website", "plan"});
  return traits;
}

}  // namespace kestrix::analytics
