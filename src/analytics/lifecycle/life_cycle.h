#pragma once

#include <QObject>
#include <functional>

#include "analytics/lifecycle/app_status.h"
#include "platform/async/broadcast.h"

namespace kestrix::analytics {

// The application's statuses as the analytics client sees them.
class LifeCycle {
 public:
  virtual ~LifeCycle() = default;

  // Calls `onStatus` (from the event loop) for every lifecycle change that maps to a status;
  // `context` bounds the subscription.
  virtual platform::Subscription listen(QObject* context,
                                        std::function<void(AppStatus)> onStatus) = 0;
};

}  // namespace kestrix::analytics
