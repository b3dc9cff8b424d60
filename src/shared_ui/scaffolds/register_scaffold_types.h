#pragma once

namespace kestrix::shared_ui {

// Registers ScrollNotificationListener and AppBarColorListener under Kestrix.SharedUi.
void registerScaffoldTypes();

}  // namespace kestrix::shared_ui
