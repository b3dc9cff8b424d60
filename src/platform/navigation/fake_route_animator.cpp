/*
 * Runs route animations for tests. Each request is recorded, and its target opacity and callback
 * are applied at once, or queued while the animator is held until finishPending runs them.
 */
#include "platform/navigation/fake_route_animator.h"

#include <algorithm>

namespace kestrix::platform {

void FakeRouteAnimator::animate(QQuickItem* item, qreal opacity, std::chrono::milliseconds duration,
                                std::function<void()> finished) {
  animations_.push_back({item, opacity, duration});
  // A newer request for the same item replaces its queued one, so only the last target and
  // callback of each item run.
  std::erase_if(pending_, [item](const Pending& pending) { return pending.item == item; });
  if (held_) {
    pending_.push_back({item, opacity, std::move(finished)});
    return;
  }
  item->setOpacity(opacity);
  finished();
}

void FakeRouteAnimator::finishPending() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& animation : pending) {
    if (!animation.item) continue;
    animation.item->setOpacity(animation.opacity);
    animation.finished();
  }
}

}  // namespace kestrix::platform
