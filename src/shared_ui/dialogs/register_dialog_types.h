#pragma once

namespace kestrix::shared_ui {

// Registers the dialogs' C++ types under Kestrix.SharedUi: the singleton `Dialogs` and
// `ActionButtonController`.
void registerDialogTypes();

}  // namespace kestrix::shared_ui
