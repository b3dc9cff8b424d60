#pragma once

#include <functional>

#include <qcoro/qcorotask.h>

class QQuickItem;

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::shared_ui {

class PendingAction;

// Starts `open` on the navigator around `from` and hands it to QML as an action. Without a
// navigator, or without `open`, nothing opens and the action settles at once. `open` is kept
// until its task ends, so it may be a coroutine that uses its own captures.
PendingAction* startOnNavigatorOf(QQuickItem* from, std::function<QCoro::Task<>(platform::Navigator&)> open);

}  // namespace kestrix::shared_ui
