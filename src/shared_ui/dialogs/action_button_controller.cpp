/*
 * Runs a JavaScript action as a detached coroutine. It switches the button to progress before the
 * call and back to enabled after the call returns or throws, catching the exception and reporting
 * it first.
 */
#include "shared_ui/dialogs/action_button_controller.h"

#include <QPointer>

#include "platform/async/detach.h"
#include "shared_ui/js_bridge/js_callback.h"

namespace kestrix::shared_ui {

void ActionButtonController::setButtonState(ButtonState state) {
  // Equal states emit nothing, so QML sees buttonStateChanged only on a real transition.
  if (buttonState_ == state) return;
  buttonState_ = state;
  emit buttonStateChanged();
}

void ActionButtonController::run(const QJSValue& action, const QJSValue& argument) {
  // The progress check is what rejects a second press while an action is still being awaited. A
  // non-callable action is ignored without a state change.
  if (buttonState_ == ButtonState::progress || !action.isCallable()) return;
  detach(runAction(action, argument), QStringLiteral("ActionButton"));
}

QCoro::Task<> ActionButtonController::runAction(QJSValue action, QJSValue argument) {
  QPointer<ActionButtonController> self(this);
  setButtonState(ButtonState::progress);
  std::exception_ptr failure;
  try {
    QJSValueList arguments{argument};
    co_await callJs(this, std::move(action), std::move(arguments));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) reportDetachedFailure(failure, QStringLiteral("ActionButton"));
  if (self) setButtonState(ButtonState::enabled);
}

}  // namespace kestrix::shared_ui
