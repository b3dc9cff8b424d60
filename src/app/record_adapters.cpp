/*
 * Lists the App's record adapters and registers them with a record store in the vector's order.
 * Each call of recordAdapters() builds fresh adapter objects. registerRecordAdapters then hands
 * each shared pointer from that temporary vector over to the store.
 */
#include "app/record_adapters.h"

#include <memory>
#include <utility>
#include <vector>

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
#include "platform/storage/record_adapter.h"
#include "platform/storage/record_store.h"

namespace kestrix::app {

// The start-up order of the record types: 20, 19, 18, 13, 12, 11, 10, 2, 3, 1, 8, 7, 9, 6, 22.
std::vector<std::shared_ptr<const platform::RecordAdapter>> recordAdapters() {
  // Registration follows this vector exactly, so moving an entry changes the start-up order given
  // above, and a new record type needs its adapter added here. Every entry is a core adapter
  // except the manuals one, which comes from the mobile layer.
  return {
      std::make_shared<core::BaseDashboardSettingsAdapter>(),
      std::make_shared<core::LastScanFeatureDateAdapter>(),
      std::make_shared<core::ChatSettingsModelAdapter>(),
      std::make_shared<core::FeatureTypeAdapter>(),
      std::make_shared<core::VirtualLocationSettingsAdapter>(),
      std::make_shared<core::ScannedApplicationRiskAdapter>(),
      std::make_shared<core::DashboardSettingsAdapter>(),
      std::make_shared<core::SensitiveAccountInfoAdapter>(),
      std::make_shared<core::AuthStatusAdapter>(),
      std::make_shared<mobile::ManualsSettingsAdapter>(),
      std::make_shared<core::SpywareScanSettingsAdapter>(),
      std::make_shared<core::ScannedApplicationAdapter>(),
      std::make_shared<core::ScanItemTypeAdapter>(),
      std::make_shared<core::EmailSarvDataModelAdapter>(),
      std::make_shared<core::AlarmSoundAdapter>(),
  };
}

// Calls recordAdapters() afresh, so two stores registered this way never share adapter instances.
void registerRecordAdapters(platform::RecordStore& store) {
  for (auto& adapter : recordAdapters()) store.registerAdapter(std::move(adapter));
}

}  // namespace kestrix::app
