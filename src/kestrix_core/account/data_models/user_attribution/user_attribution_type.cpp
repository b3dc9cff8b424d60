/*
 * Maps each attribution source to the fixed key its map is stored under in the data box.
 */
#include "kestrix_core/account/data_models/user_attribution/user_attribution_type.h"

namespace kestrix::core {

QString userAttributionTypeName(UserAttributionType type) {
  switch (type) {
    case UserAttributionType::appsflyer: return QStringLiteral("appsflyer");
    case UserAttributionType::geoMatching: return QStringLiteral("geoMatching");
    case UserAttributionType::identifyUser: return QStringLiteral("identifyUser");
    case UserAttributionType::referrer: return QStringLiteral("referrer");
  }
  // Reached only for a value outside the four enumerators, such as one cast from an integer.
  return QStringLiteral("unknown");
}

}  // namespace kestrix::core
