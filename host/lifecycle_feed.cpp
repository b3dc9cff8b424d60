/*
 * Feeds the engine binding lifecycle states from the window's visibility. paused_ makes each
 * departure and each return report once, however many visibility changes repeat it.
 */
#include "lifecycle_feed.h"

#include "platform/engine/engine_binding.h"

namespace kestrix::host {

using platform::AppLifecycleState;

LifecycleFeed::LifecycleFeed(QWindow& window, platform::EngineBinding& binding)
    : binding_(binding) {
  connect(&window, &QWindow::visibilityChanged, this, &LifecycleFeed::onVisibilityChanged);
}

void LifecycleFeed::onVisibilityChanged(QWindow::Visibility visibility) {
  // Windowed, maximised and full screen all count as back, so going from minimised to hidden
  // reports nothing more.
  const bool away = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
  if (away && !paused_) {
    paused_ = true;
    report(AppLifecycleState::inactive);
    report(AppLifecycleState::paused);
  } else if (!away && paused_) {
    paused_ = false;
    report(AppLifecycleState::resumed);
  }
}

void LifecycleFeed::report(AppLifecycleState state) { binding_.handleAppLifecycleStateChanged(state); }

}  // namespace kestrix::host
