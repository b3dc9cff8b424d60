#pragma once

#include <QString>

namespace kestrix::core {

// The sources of install attribution, in this order; a source's name is its key in the
// attribution data box.
enum class UserAttributionType { appsflyer, geoMatching, identifyUser, referrer };

// The member name, the source's key in the data box: "geoMatching".
QString userAttributionTypeName(UserAttributionType type);

}  // namespace kestrix::core
