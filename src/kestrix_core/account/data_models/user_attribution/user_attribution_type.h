#pragma once

#include <QString>
#include <array>

namespace kestrix::core {

// The sources of install attribution, in this order; a source's name is its key in the
// attribution data box.
enum class UserAttributionType { appsflyer, geoMatching, identifyUser, referrer };

inline constexpr std::array<UserAttributionType, 4> kAllUserAttributionTypes = {
    UserAttributionType::appsflyer, UserAttributionType::geoMatching,
    UserAttributionType::identifyUser, UserAttributionType::referrer};

// The member name: "geoMatching".
QString userAttributionTypeName(UserAttributionType type);
// The text form: "UserAttributionType.geoMatching".
QString userAttributionTypeToString(UserAttributionType type);

}  // namespace kestrix::core
