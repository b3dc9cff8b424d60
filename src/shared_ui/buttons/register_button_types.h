#pragma once

namespace kestrix::shared_ui {

// Registers the buttons' C++ types under Kestrix.SharedUi: the enum `ButtonState`, the
// singletons `ButtonAnalytics`, `ButtonRules` and `RoundedButtonStyles`.
void registerButtonTypes();

}  // namespace kestrix::shared_ui
