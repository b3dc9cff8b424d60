#pragma once

#include "platform/navigation/route_animator.h"

namespace kestrix::platform {

// Route transitions as Qt property animations of the item's opacity.
class PropertyRouteAnimator : public RouteAnimator {
 public:
  void animate(QQuickItem* item, qreal opacity, std::chrono::milliseconds duration,
               std::function<void()> finished) override;
};

}  // namespace kestrix::platform
