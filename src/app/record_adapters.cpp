#include "app/record_adapters.h"

#include <memory>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/common/feature_type_adapter.h"
#include "platform/storage/record_store.h"

namespace kestrix::app {

void registerRecordAdapters(platform::RecordStore& store) {
  store.registerAdapter(std::make_shared<core::BaseDashboardSettingsAdapter>());
  store.registerAdapter(std::make_shared<core::FeatureTypeAdapter>());
}

}  // namespace kestrix::app
