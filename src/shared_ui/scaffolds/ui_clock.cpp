/*
 * Keeps a per-engine Clock as a raw pointer in a dynamic engine property; the engine does not own
 * it.
 */
#include "shared_ui/scaffolds/ui_clock.h"

#include <QQmlEngine>

#include "platform/async/clock.h"

namespace kestrix::shared_ui {

namespace {
constexpr char kClockProperty[] = "kestrixUiClock";
}

void setUiClock(QQmlEngine& engine, platform::Clock* clock) {
  // Passing nullptr makes uiClock fall back to the system clock again.
  engine.setProperty(kClockProperty, QVariant::fromValue(static_cast<void*>(clock)));
}

platform::Clock& uiClock(const QObject* object) {
  if (const QQmlEngine* engine = object ? qmlEngine(object) : nullptr) {
    if (auto* clock = static_cast<platform::Clock*>(engine->property(kClockProperty).value<void*>())) return *clock;
  }
  return platform::Clock::system();
}

}  // namespace kestrix::shared_ui
