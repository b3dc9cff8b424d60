/*
 * Decides whether shader effects can run by asking the scene graph for its chosen backend and
 * graphics API; if either names software, the answer is no.
 */
#include "shared_ui/kit/render_capabilities.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace kestrix::shared_ui {

bool RenderCapabilities::effectsAvailable() {
  if (QQuickWindow::sceneGraphBackend() == QLatin1String("software")) return false;
  return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

}  // namespace kestrix::shared_ui
