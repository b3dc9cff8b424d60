#pragma once

#include <memory>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/common/feature_type_adapter.h"
#include "kestrix_core/dashboard/dashboard_settings_adapter.h"
#include "kestrix_core/dashboard/last_scan_feature_date_adapter.h"
#include "platform/storage/record_store.h"

// Registers the record adapters the feature repositories and the dashboard store with:
// types 20, 19, 13 and 10, in the App's order.
inline void registerDashboardAdapters(kestrix::platform::RecordStore& store) {
  store.registerAdapter(std::make_shared<kestrix::core::BaseDashboardSettingsAdapter>());
  store.registerAdapter(std::make_shared<kestrix::core::LastScanFeatureDateAdapter>());
  store.registerAdapter(std::make_shared<kestrix::core::FeatureTypeAdapter>());
  store.registerAdapter(std::make_shared<kestrix::core::DashboardSettingsAdapter>());
}
