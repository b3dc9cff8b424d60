#pragma once

#include <nlohmann/json.hpp>

class QQuickWindow;

namespace kestrix::app {

// What the App reports of the display once, after its first frame: the window's logical
// size (whole points), the device pixel ratio, the brightness of the framework's default
// theme and the platform's brightness, both as "Brightness.light" or "Brightness.dark".
nlohmann::ordered_json displaySettingsOf(const QQuickWindow& window);

// Sends "DisplaySettings" with those properties; a failure is only written to the debug log
// ("Error _trackDisplaySettings").
void trackDisplaySettings(const QQuickWindow& window);

}  // namespace kestrix::app
