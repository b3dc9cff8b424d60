#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// The attribution destination's entry of the destination settings ("AppsFlyer").
struct AppsFlyerSettings {
  std::optional<QString> appleAppID;  // the store identifier, the service's app id
  QString appsFlyerDevKey;
  bool httpFallback = false;            // carried, not used
  std::optional<QString> rokuAppID;     // carried, not used
  bool trackAttributionData = false;    // whether install-conversion data is asked for
  QString type;                         // carried, not used
  std::optional<Json> versionSettings;  // carried, not used

  // "appsFlyerDevKey" (text) and "trackAttributionData" (boolean) are required; every
  // other key may be missing or null, but must otherwise be of its type. Throws
  // JsonFormatError.
  static AppsFlyerSettings fromJson(const Json& json);
};

}  // namespace kestrix::analytics
