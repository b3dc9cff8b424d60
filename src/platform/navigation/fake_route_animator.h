#pragma once

#include <QPointer>
#include <vector>

#include "platform/navigation/route_animator.h"

namespace kestrix::platform {

// A route animator for tests: records every animation asked for and finishes it at once,
// or, while held, when `finishPending` is called.
class FakeRouteAnimator : public RouteAnimator {
 public:
  struct Animation {
    QPointer<QQuickItem> item;
    qreal opacity = 0.0;
    std::chrono::milliseconds duration{0};
  };

  void animate(QQuickItem* item, qreal opacity, std::chrono::milliseconds duration,
               std::function<void()> finished) override;

  void setHeld(bool held) { held_ = held; }
  // Ends every held animation whose item still exists, in the order they were asked for.
  void finishPending();

  const std::vector<Animation>& animations() const { return animations_; }
  void clear() { animations_.clear(); }

 private:
  struct Pending {
    QPointer<QQuickItem> item;
    qreal opacity = 0.0;
    std::function<void()> finished;
  };

  bool held_ = false;
  std::vector<Animation> animations_;
  std::vector<Pending> pending_;
};

}  // namespace kestrix::platform
