#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace kestrix::shared_ui {

// How an asynchronous button shows its action: `enabled` (accepts presses), `disabled`,
// `progress` (the action runs). QML names values with a capital letter, so there it reads
// `ButtonState.Enabled`, `ButtonState.Disabled`, `ButtonState.Progress` (the same numbers).
class ButtonStateType {
  Q_GADGET

 public:
  enum class Value { enabled, disabled, progress };
  enum QmlValue { Enabled = int(Value::enabled), Disabled = int(Value::disabled), Progress = int(Value::progress) };
  Q_ENUM(QmlValue)
};

using ButtonState = ButtonStateType::Value;

// "ButtonState." followed by the value's name.
QString buttonStateName(ButtonState state);

}  // namespace kestrix::shared_ui
