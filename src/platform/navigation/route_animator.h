#pragma once

#include <QQuickItem>
#include <chrono>
#include <functional>
#include <memory>

namespace kestrix::platform {

// Runs the opacity transitions of routes. Tests put in one that finishes at once or on
// demand, so that no test waits for real transitions.
class RouteAnimator {
 public:
  virtual ~RouteAnimator() = default;

  // Animates the opacity of `item` from its current value to `opacity` over `duration` and
  // then calls `finished`. A later animation of the same item replaces a running one, whose
  // `finished` is then never called; nor is it when the item is destroyed first.
  virtual void animate(QQuickItem* item, qreal opacity, std::chrono::milliseconds duration,
                       std::function<void()> finished) = 0;

  // The animator of navigators created from now on: real property animations unless set.
  static std::shared_ptr<RouteAnimator> defaultAnimator();
  // Null restores the real one.
  static void setDefaultAnimator(std::shared_ptr<RouteAnimator> animator);
};

}  // namespace kestrix::platform
