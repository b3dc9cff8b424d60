#pragma once

namespace kestrix::platform {

// Makes the QML module Kestrix.Navigation available to every QML engine of the process:
// Navigator, Route (not creatable), and the singletons Navigation and ScreenLayout. Call it
// once before loading QML that imports the module; later calls do nothing.
void registerNavigationTypes();

}  // namespace kestrix::platform
