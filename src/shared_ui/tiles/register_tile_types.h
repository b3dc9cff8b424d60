#pragma once

namespace kestrix::shared_ui {

// Registers ExpansionState and PeriodicTicker under Kestrix.SharedUi.
void registerTileTypes();

}  // namespace kestrix::shared_ui
