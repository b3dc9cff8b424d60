#pragma once

#include <QObject>

namespace kestrix::shared_ui {

// The QML singleton `KitEffects`: whether the scene graph can run shader effects. Under the
// software renderer (tests, offscreen screenshots) it cannot, and the kit draws blurs as
// their tint alone and rounded clips as plain rectangular clips.
class RenderCapabilities : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool effectsAvailable READ effectsAvailable CONSTANT)

 public:
  using QObject::QObject;

  static bool effectsAvailable();
};

}  // namespace kestrix::shared_ui
