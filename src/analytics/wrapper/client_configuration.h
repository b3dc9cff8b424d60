#pragma once

#include "analytics/state/configuration.h"
#include "platform/async/clock.h"

namespace kestrix::analytics {

// The app's analytics client configuration: the write key setting, debug and device-id
// collection off, lifecycle and deep-link events on, the flush policies (every 10 events,
// at start-up, every 5000 ms on `clock`), the built-in default integration settings and the
// settings host setting with "/v1". Throws "CoreConfig is not initialized" before the
// product configuration is set.
Configuration clientConfiguration(platform::Clock& clock);

}  // namespace kestrix::analytics
