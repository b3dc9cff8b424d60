#pragma once

#include "platform/async/broadcast.h"
#include "platform/lifecycle/lifecycle_observer.h"

namespace kestrix::platform {

// Re-broadcasts every lifecycle state it is told of: nothing is filtered, deduplicated or
// kept, so a listener hears only of the states reported after it subscribed.
class ApplicationStateObserver final : public LifecycleObserver {
 public:
  void didChangeAppLifecycleState(AppLifecycleState state) override { states_.add(state); }

  Broadcast<AppLifecycleState>& stream() { return states_; }

 private:
  Broadcast<AppLifecycleState> states_;
};

// The process-wide observer, created on first use and kept for the life of the process.
ApplicationStateObserver& applicationStateObserver();

}  // namespace kestrix::platform
