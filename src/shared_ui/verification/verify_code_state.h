#pragma once

#include <QObject>
#include <QString>

namespace kestrix::shared_ui {

// The states of the code entry: editing, validating (the field is disabled), not valid
// (the wrong-code message), validation error (the failure's text). QML names them with a
// capital letter: `VerifyCodeState.CodeEditing` and so on.
class VerifyCodeStateType {
  Q_GADGET

 public:
  enum class Value { codeEditing, codeValidating, codeNotValid, codeValidationError };
  enum QmlValue {
    CodeEditing = int(Value::codeEditing),
    CodeValidating = int(Value::codeValidating),
    CodeNotValid = int(Value::codeNotValid),
    CodeValidationError = int(Value::codeValidationError),
  };
  Q_ENUM(QmlValue)
};

using VerifyCodeState = VerifyCodeStateType::Value;

// "VerifyCodeState." followed by the value's name.
QString verifyCodeStateName(VerifyCodeState state);

}  // namespace kestrix::shared_ui
