#pragma once

namespace kestrix::shared_ui {

// Registers `PendingAction` (not creatable) under Kestrix.SharedUi.
void registerJsBridgeTypes();

}  // namespace kestrix::shared_ui
