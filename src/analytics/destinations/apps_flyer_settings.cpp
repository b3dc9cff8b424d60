/*
 * Builds the attribution destination's settings from its JSON entry through the shared field
 * readers, which throw when a key holds the wrong type.
 */
#include "analytics/destinations/apps_flyer_settings.h"

namespace kestrix::analytics {

AppsFlyerSettings AppsFlyerSettings::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("the AppsFlyer settings"));
  AppsFlyerSettings settings;
  settings.appleAppID = readOptionalText(json, "appleAppID");
  settings.appsFlyerDevKey = readRequiredText(json, "appsFlyerDevKey");
  // A missing or null "httpFallback" becomes false, as a missing "type" below becomes an empty
  // text; the optional texts stay unset instead.
  settings.httpFallback = readOptionalBool(json, "httpFallback").value_or(false);
  settings.rokuAppID = readOptionalText(json, "rokuAppID");
  settings.trackAttributionData = readRequiredBool(json, "trackAttributionData");
  settings.type = readOptionalText(json, "type").value_or(QString());
  // Copied only when the key holds an object; otherwise versionSettings stays unset.
  if (const Json* versionSettings = readOptionalObject(json, "versionSettings")) {
    settings.versionSettings = *versionSettings;
  }
  return settings;
}

}  // namespace kestrix::analytics
