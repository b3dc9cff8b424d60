#pragma once

namespace kestrix::shared_ui {

// Registers the singleton `KitIcons` under Kestrix.SharedUi.
void registerIconTypes();

}  // namespace kestrix::shared_ui
