#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include "shared_ui/buttons/button_state.h"

namespace kestrix::shared_ui {

// The state of a button that runs an asynchronous action (the stateful text dialog's):
// enabled, progress while the action runs, enabled again when it has ended. A failed
// action is reported to the crash reporter and leaves the button enabled too, so the
// button never stays busy for good. A controller gone meanwhile is not touched.
class ActionButtonController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int buttonState READ buttonStateValue NOTIFY buttonStateChanged)

 public:
  using QObject::QObject;

  ButtonState buttonState() const { return buttonState_; }

  // Calls `action` with `argument` (a function answering a value, a promise or a
  // PendingAction) unless an action is running already.
  Q_INVOKABLE void run(const QJSValue& action, const QJSValue& argument);

 signals:
  void buttonStateChanged();

 private:
  int buttonStateValue() const { return int(buttonState_); }
  void setButtonState(ButtonState state);
  QCoro::Task<> runAction(QJSValue action, QJSValue argument);

  ButtonState buttonState_ = ButtonState::enabled;
};

}  // namespace kestrix::shared_ui
