#pragma once

#include <QString>
#include <optional>

#include "analytics/event/group_traits.h"
#include "analytics/event/json_fields.h"
#include "analytics/event/user_traits.h"

namespace kestrix::analytics {

// The analytics user record of this installation: {"anonymousId", "userId", "userTraits",
// "groupTraits"}, absent values left out; "anonymousId" is required.
struct UserInfo {
  QString anonymousId;
  std::optional<QString> userId;
  std::optional<UserTraits> userTraits;
  std::optional<GroupTraits> groupTraits;

  Json toJson() const;
  static UserInfo fromJson(const Json& json);

  friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

}  // namespace kestrix::analytics
