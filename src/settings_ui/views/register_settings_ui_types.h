#pragma once

namespace kestrix::settings_ui {

// Registers the QML module Kestrix.SettingsUi (and the kit it builds on); safe to call more
// than once.
void registerSettingsUiTypes();

}  // namespace kestrix::settings_ui
