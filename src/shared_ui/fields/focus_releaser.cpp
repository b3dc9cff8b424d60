/*
 * Follows the target's focus and window, and keeps an event filter on the target's window only
 * while the target has the active focus; a mouse press whose scene point falls outside the target
 * clears that focus.
 */
#include "shared_ui/fields/focus_releaser.h"

#include <QMouseEvent>

namespace kestrix::shared_ui {

void FocusReleaser::setTarget(QQuickItem* target) {
  if (target_ == target) return;
  // The old target's connections are dropped first, so a replaced target no longer moves the
  // filter.
  disconnect(focusConnection_);
  disconnect(windowConnection_);
  target_ = target;
  if (target_) {
    focusConnection_ = connect(target_, &QQuickItem::activeFocusChanged, this, &FocusReleaser::follow);
    windowConnection_ = connect(target_, &QQuickItem::windowChanged, this, &FocusReleaser::follow);
  }
  // Runs at once so the filter matches the new target's current focus, and is removed when the
  // target is null.
  follow();
  emit targetChanged();
}

void FocusReleaser::follow() {
  QQuickWindow* wanted = target_ && target_->hasActiveFocus() ? target_->window() : nullptr;
  if (window_ == wanted) return;
  if (window_) window_->removeEventFilter(this);
  window_ = wanted;
  if (window_) window_->installEventFilter(this);
}

bool FocusReleaser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::MouseButtonPress && target_) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPointF local = target_->mapFromScene(press->scenePosition());
    if (!target_->contains(local)) target_->setFocus(false);
  }
  // Returning false lets the press still reach the item under it.
  return false;
}

}  // namespace kestrix::shared_ui
