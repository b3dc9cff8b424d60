/*
 * Holds the process-wide default animator in a function-local static slot.
 */
#include "platform/navigation/route_animator.h"

#include "platform/navigation/property_route_animator.h"

namespace kestrix::platform {

namespace {
std::shared_ptr<RouteAnimator>& defaultSlot() {
  static std::shared_ptr<RouteAnimator> animator;
  return animator;
}
}  // namespace

std::shared_ptr<RouteAnimator> RouteAnimator::defaultAnimator() {
  auto& slot = defaultSlot();
  // The slot is filled lazily, so setting it to null brings the property animator back on the next
  // request.
  if (!slot) slot = std::make_shared<PropertyRouteAnimator>();
  return slot;
}

void RouteAnimator::setDefaultAnimator(std::shared_ptr<RouteAnimator> animator) { defaultSlot() = std::move(animator); }

}  // namespace kestrix::platform
