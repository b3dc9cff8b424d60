/*
 * Converts user traits to and from JSON. One table pairs each text member with its key, so writing
 * and reading walk the same fourteen keys, while address, company and age are handled on their
 * own. When reading, keys the struct does not know are collected into `custom`.
 */
#include "analytics/event/user_traits.h"

#include <array>
#include <utility>

namespace kestrix::analytics {
namespace {

// Adding a text field needs a row here, a count raised to match, and its key added to the list of
// known keys in fromJson.
constexpr std::array<std::pair<const char*, std::optional<QString> UserTraits::*>, 14> kUserTexts{{
    {"avatar", &UserTraits::avatar},
    {"birthday", &UserTraits::birthday},
    {"createdAt", &UserTraits::createdAt},
    {"description", &UserTraits::description},
    {"email", &UserTraits::email},
    {"firstName", &UserTraits::firstName},
    {"gender", &UserTraits::gender},
    {"id", &UserTraits::id},
    {"lastName", &UserTraits::lastName},
    {"name", &UserTraits::name},
    {"phone", &UserTraits::phone},
    {"title", &UserTraits::title},
    {"username", &UserTraits::username},
    {"website", &UserTraits::website},
}};

}  // namespace

Json UserTraits::toJson() const {
  Json own = Json::object();
  // An absent address or company writes no key at all, not a null.
  if (address) own["address"] = address->toJson();
  if (company) own["company"] = company->toJson();
  writeIfPresent(own, "age", age);
  for (const auto& [key, field] : kUserTexts) writeIfPresent(own, key, this->*field);
  return withCustom(std::move(own));
}

UserTraits UserTraits::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("user traits"));
  UserTraits traits;
  if (const Json* address = readOptionalObject(json, "address")) {
    traits.address = Address::fromJson(*address);
  }
  if (const Json* company = readOptionalObject(json, "company")) {
    traits.company = Company::fromJson(*company);
  }
  traits.age = readOptionalInteger(json, "age");
  for (const auto& [key, field] : kUserTexts) traits.*field = readOptionalText(json, key);
  // The list names every key read above, so only the remaining keys land in custom. It must stay
  // in step with kUserTexts and the three separate fields.
  traits.custom =
      collectCustom(json, {"address", "company", "age", "avatar", "birthday", "createdAt",
                           "description", "email", "firstName", "gender", "id", "lastName", "name",
                           "phone", "title", "username", "website"});
  return traits;
}

}  // namespace kestrix::analytics
