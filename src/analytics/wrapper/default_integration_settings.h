#pragma once

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// The destination settings the app's analytics client falls back to when the vendor's
// settings cannot be fetched: one entry per destination, keyed by destination name. The
// identifiers and keys in it are app settings (overridable, never logged):
//   "analytics.write_key"             the vendor entry's "apiKey"
//   "analytics.integration_name"      the key of the vendor's own entry
//   "analytics.android_app_id"        AppsFlyer "androidAppID"
//   "product.appStoreId"              AppsFlyer "appleAppID" (the product configuration's)
//   "analytics.attribution_dev_key"   AppsFlyer "appsFlyerDevKey"
//   "analytics.social_app_id"         Facebook App Events "appId"
//   "analytics.attribution_config_id" and "analytics.social_config_id": the vendor entry's
//                                     "maybeBundledConfigIds"
// Throws "CoreConfig is not initialized" before the product configuration is set.
Json defaultIntegrationSettings();

}  // namespace kestrix::analytics
