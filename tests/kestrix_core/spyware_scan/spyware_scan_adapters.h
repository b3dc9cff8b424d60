/*
 * Registers the four hidden-app scan record adapters on any type whose registerAdapter takes a
 * shared pointer, so the repository tests' RecordStore and the record tests' AdapterRegistry get
 * the same set. The dashboard settings adapter is not included and is registered separately where
 * needed.
 */
#pragma once

#include <memory>

#include "kestrix_core/spyware_scan/scan_item_type_adapter.h"
#include "kestrix_core/spyware_scan/scanned_application_adapter.h"
#include "kestrix_core/spyware_scan/scanned_application_risk_adapter.h"
#include "kestrix_core/spyware_scan/spyware_scan_settings_adapter.h"

// Registers the hidden-app scan's record adapters (types 11, 8, 7, 9) on a store or registry.
template <typename Registry>
void registerSpywareScanAdapters(Registry& registry) {
  registry.registerAdapter(std::make_shared<kestrix::core::ScannedApplicationRiskAdapter>());
  registry.registerAdapter(std::make_shared<kestrix::core::SpywareScanSettingsAdapter>());
  registry.registerAdapter(std::make_shared<kestrix::core::ScannedApplicationAdapter>());
  registry.registerAdapter(std::make_shared<kestrix::core::ScanItemTypeAdapter>());
}
