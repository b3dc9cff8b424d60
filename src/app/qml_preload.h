#pragma once

class QQmlEngine;
class QString;

namespace kestrix::app {

// Starts compiling the QML file at `url`, and loading the modules it imports, on the QML
// engine's loader thread while the start-up steps run on this one, so what is built from it
// later finds both ready. Used for the welcome animation (which depends on nothing the App
// registers) and for the sign-in page's Qt Quick modules. The component belongs to the engine.
void preloadQmlFile(QQmlEngine& engine, const QString& url);

}  // namespace kestrix::app
