#pragma once

class QQmlEngine;

namespace kestrix::app {

// Starts loading the Qt Quick modules of the sign-in page (the controls with their style and
// the layouts) on the QML engine's loader thread while the start-up steps run on this one, so
// the page, built after the first frame, finds them loaded. The component belongs to the engine.
void preloadSignInModules(QQmlEngine& engine);

}  // namespace kestrix::app
