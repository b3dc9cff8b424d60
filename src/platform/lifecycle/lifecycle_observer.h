#pragma once

#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::platform {

// Registered with the engine binding to hear of every lifecycle change.
class LifecycleObserver {
 public:
  virtual ~LifecycleObserver() = default;
  virtual void didChangeAppLifecycleState(AppLifecycleState state) = 0;
};

}  // namespace kestrix::platform
