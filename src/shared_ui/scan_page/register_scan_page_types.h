#pragma once

namespace kestrix::shared_ui {

// Registers FeatureScanController under Kestrix.SharedUi.
void registerScanPageTypes();

}  // namespace kestrix::shared_ui
