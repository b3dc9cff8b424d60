/*
 * Starts, at most once, a repeating 60-second UI-clock callback that counts ticks and records the
 * time; the first time is taken at once.
 */
#include "shared_ui/tiles/periodic_ticker.h"

#include "platform/async/clock.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::shared_ui {

void PeriodicTicker::start() {
  if (started_) return;
  started_ = true;
  now_ = uiClock(this).now();
  emit nowChanged();
  uiClock(this).periodic(kInterval, this, [this] {
    ++ticks_;
    now_ = uiClock(this).now();
    emit nowChanged();
    emit ticked();
  });
}

}  // namespace kestrix::shared_ui
