#pragma once

#include <memory>

#include "analytics/lifecycle/life_cycle.h"
#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::analytics {

// The statuses mapped from a stream of the application's lifecycle states (by default the
// app-wide lifecycle observer's).
class LifeCycleImpl : public LifeCycle {
 public:
  explicit LifeCycleImpl(platform::Broadcast<platform::AppLifecycleState>& states);

  // Over the app-wide lifecycle observer; made on first use.
  static std::shared_ptr<LifeCycle> lifecycle();

  platform::Subscription listen(QObject* context, std::function<void(AppStatus)> onStatus) override;

 private:
  platform::Broadcast<platform::AppLifecycleState>* states_;
};

}  // namespace kestrix::analytics
