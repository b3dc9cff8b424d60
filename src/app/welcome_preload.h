#pragma once

class QQmlEngine;

namespace kestrix::app {

// Starts compiling the welcome animation, and loading the animation player it imports, on the
// QML engine's loader thread while the start-up steps run on this one, so the root finds both
// ready when it is loaded. The welcome animation depends on nothing the App registers. The
// component belongs to the engine.
void preloadWelcomeAnimation(QQmlEngine& engine);

}  // namespace kestrix::app
