/*
 * Converts a postal address to and from JSON by walking one table of key-to-member pointers, so
 * both directions cover the same five text fields; other keys travel as the JsonExtendable custom
 * data.
 */
#include "analytics/event/address.h"

#include <array>
#include <utility>

namespace kestrix::analytics {
namespace {

constexpr std::array<std::pair<const char*, std::optional<QString> Address::*>, 5> kAddressTexts{{
    {"city", &Address::city},
    {"country", &Address::country},
    {"postalCode", &Address::postalCode},
    {"state", &Address::state},
    {"street", &Address::street},
}};

}  // namespace

Json Address::toJson() const {
  Json own = Json::object();
  for (const auto& [key, field] : kAddressTexts) writeIfPresent(own, key, this->*field);
  return withCustom(std::move(own));
}

Address Address::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("an address"));
  Address address;
  for (const auto& [key, field] : kAddressTexts) address.*field = readOptionalText(json, key);
  // This key list must match the table above, or a known key would also be copied into custom.
  address.custom = collectCustom(json, {"city", "country", "postalCode", "state", "street"});
  return address;
}

}  // namespace kestrix::analytics
