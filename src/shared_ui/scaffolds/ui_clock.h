#pragma once

class QObject;
class QQmlEngine;

namespace kestrix::platform {
class Clock;
}

namespace kestrix::shared_ui {

// The clock of the kit's timed widgets (scan page, periodic rebuilds), chosen per QML
// engine so that a test can drive the widgets it loads with a FakeClock. Without a clock
// set on the engine, or outside QML, it is the system clock.
void setUiClock(QQmlEngine& engine, platform::Clock* clock);
platform::Clock& uiClock(const QObject* object);

}  // namespace kestrix::shared_ui
