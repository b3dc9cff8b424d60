/*
 * Builds the fallback destination settings as one JSON object keyed by destination name. Each
 * entry carries its version settings. The attribution, social and vendor entries also carry
 * identifiers read from app settings, with build-time values as their defaults.
 */
#include "analytics/wrapper/default_integration_settings.h"

#include "analytics/client/eventline_settings.h"
#include "analytics/wrapper/wrapper_build_settings.h"
#include "kestrix_core/config/product_facades.h"
#include "platform/settings/app_settings.h"

namespace kestrix::analytics {
namespace {

// The app setting wins when it is set, and otherwise the build-time value is used; the result
// comes back as a standard string for the JSON.
std::string setting(const char* key, const char* buildValue) {
  return platform::AppSettings::value(QString::fromUtf8(key), QString::fromUtf8(buildValue))
      .toStdString();
}

// Wraps the list as {"componentTypes": [...]}; an empty initializer list gives {"componentTypes":
// []}, as used for the entries that have no components.
Json componentTypes(std::initializer_list<const char*> types) {
  Json list = Json::array();
  for (const char* type : types) list.push_back(type);
  return Json{{"componentTypes", std::move(list)}};
}

}  // namespace

Json defaultIntegrationSettings() {
  Json settings = Json::object();
  settings["Actions Customerio"] = Json{{"versionSettings", componentTypes({})}};
  settings["Mixpanel (Actions)"] = Json{{"versionSettings", componentTypes({})}};

  Json attribution = Json::object();
  attribution["androidAppID"] = setting("analytics.android_app_id", build_settings::AndroidAppId);
  attribution["appleAppID"] = core::Product::appStoreId().toStdString();
  attribution["appsFlyerDevKey"] =
      setting("analytics.attribution_dev_key", build_settings::AttributionDevKey);
  attribution["httpFallback"] = false;
  attribution["rokuAppID"] = "";
  attribution["trackAttributionData"] = true;
  attribution["versionSettings"] = componentTypes({"ios", "android", "server"});
  attribution["type"] = "ios";
  settings["AppsFlyer"] = std::move(attribution);

  Json social = Json::object();
  // Maps the client's "Application Opened" event to the social service's activation event name.
  social["appEvents"] = Json{{"Application Opened", "fb_mobile_activate_app"}};
  social["appId"] = setting("analytics.social_app_id", build_settings::SocialAppId);
  social["limitedDataUse"] = false;
  social["trackScreenEvents"] = true;
  social["zeroedAttribution"] = true;
  social["versionSettings"] = componentTypes({"ios", "server"});
  social["type"] = "ios";
  settings["Facebook App Events"] = std::move(social);

  settings["Webhook"] = Json{{"versionSettings", componentTypes({})}};

  Json vendor = Json::object();
  vendor["apiKey"] = eventlineWriteKey().toStdString();
  vendor["unbundledIntegrations"] = Json::array();
  vendor["addBundledMetadata"] = true;
  vendor["maybeBundledConfigIds"] =
      Json{{"AppsFlyer", Json::array({setting("analytics.attribution_config_id",
                                              build_settings::AttributionConfigId)})},
           {"Facebook App Events",
            Json::array({setting("analytics.social_config_id", build_settings::SocialConfigId)})}};
  vendor["versionSettings"] =
      Json{{"version", "4.4.7"}, {"componentTypes", Json::array({"browser"})}};
  // The vendor entry's key is itself a setting, so overriding that setting moves the whole entry
  // to another key.
  settings[setting("analytics.integration_name", build_settings::AnalyticsIntegrationName)] =
      std::move(vendor);
  return settings;
}

}  // namespace kestrix::analytics
