/*
 * Wraps a navigation coroutine as a PendingAction for QML. When there is no navigator or no
 * function, it falls back to an action on an empty task.
 */
#include "shared_ui/js_bridge/start_on_navigator.h"

#include <utility>

#include "platform/navigation/navigator.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::shared_ui {
namespace {

QCoro::Task<> nothing() { co_return; }

// Taking `open` by value keeps the callable, and its captures, alive in this coroutine's frame
// while its task runs.
QCoro::Task<> run(platform::Navigator& navigator, std::function<QCoro::Task<>(platform::Navigator&)> open) {
  co_await open(navigator);
}

}  // namespace

PendingAction* startOnNavigatorOf(QQuickItem* from, std::function<QCoro::Task<>(platform::Navigator&)> open) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  if (!navigator || !open) return PendingAction::start(nothing());
  return PendingAction::start(run(*navigator, std::move(open)));
}

}  // namespace kestrix::shared_ui
