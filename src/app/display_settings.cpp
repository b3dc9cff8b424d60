#include "app/display_settings.h"

#include <QColor>
#include <QDebug>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>
#include <exception>

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::app {
namespace {

// The platform theme's choice shows in its window colour: a dark window means a dark theme.
const char* platformBrightness() {
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? "Brightness.dark"
                                                                               : "Brightness.light";
}

}  // namespace

nlohmann::ordered_json displaySettingsOf(const QQuickWindow& window) {
  return nlohmann::ordered_json{
      {"displayWidth", window.width()},
      {"displayHeight", window.height()},
      {"devicePixelRatio", static_cast<double>(window.effectiveDevicePixelRatio())},
      // Read above the application's own theme: the framework's default, which is light.
      {"brightness", "Brightness.light"},
      {"platformBrightness", platformBrightness()},
  };
}

void trackDisplaySettings(const QQuickWindow& window) {
  try {
    if (platform::trackEvent(QStringLiteral("DisplaySettings"), displaySettingsOf(window))) return;
    qDebug() << "Error _trackDisplaySettings" << "no analytics service";
  } catch (...) {
    qDebug().noquote() << "Error _trackDisplaySettings" << describeException(std::current_exception());
  }
}

}  // namespace kestrix::app
