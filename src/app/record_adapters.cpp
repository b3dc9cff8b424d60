#include "app/record_adapters.h"

#include <memory>

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status_adapter.h"
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info_adapter.h"
#include "kestrix_core/chat/chat_settings_model_adapter.h"
#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/common/feature_type_adapter.h"
#include "kestrix_core/dashboard/dashboard_settings_adapter.h"
#include "kestrix_core/dashboard/last_scan_feature_date_adapter.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model_adapter.h"
#include "kestrix_core/spyware_scan/scan_item_type_adapter.h"
#include "kestrix_mobile/manuals/manuals_settings_adapter.h"
#include "kestrix_core/spyware_scan/scanned_application_adapter.h"
#include "kestrix_core/spyware_scan/scanned_application_risk_adapter.h"
#include "kestrix_core/spyware_scan/spyware_scan_settings_adapter.h"
#include "kestrix_core/theft_alarm/data_models/alarm_sound_adapter.h"
#include "kestrix_core/virtual_location/virtual_location_settings_adapter.h"
#include "platform/storage/record_store.h"

namespace kestrix::app {

// The start-up order of the record types: 20, 19, 18, 13, 12, 11, 10, 2, 3, 1, 8, 7, 9, 6, 22.
void registerRecordAdapters(platform::RecordStore& store) {
  store.registerAdapter(std::make_shared<core::BaseDashboardSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::LastScanFeatureDateAdapter>());
  store.registerAdapter(std::make_shared<core::ChatSettingsModelAdapter>());
  store.registerAdapter(std::make_shared<core::FeatureTypeAdapter>());
  store.registerAdapter(std::make_shared<core::VirtualLocationSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::ScannedApplicationRiskAdapter>());
  store.registerAdapter(std::make_shared<core::DashboardSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::SensitiveAccountInfoAdapter>());
  store.registerAdapter(std::make_shared<core::AuthStatusAdapter>());
  store.registerAdapter(std::make_shared<mobile::ManualsSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::SpywareScanSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::ScannedApplicationAdapter>());
  store.registerAdapter(std::make_shared<core::ScanItemTypeAdapter>());
  store.registerAdapter(std::make_shared<core::EmailSarvDataModelAdapter>());
  store.registerAdapter(std::make_shared<core::AlarmSoundAdapter>());
}

}  // namespace kestrix::app
