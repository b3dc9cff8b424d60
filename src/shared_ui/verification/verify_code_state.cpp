/*
 * Maps each VerifyCodeState to its qualified QML-style name. A value outside the four enumerators
 * falls out of the switch and yields an empty string.
 */
#include "shared_ui/verification/verify_code_state.h"

namespace kestrix::shared_ui {

QString verifyCodeStateName(VerifyCodeState state) {
  switch (state) {
    case VerifyCodeState::codeEditing:
      return QStringLiteral("VerifyCodeState.codeEditing");
    case VerifyCodeState::codeValidating:
      return QStringLiteral("VerifyCodeState.codeValidating");
    case VerifyCodeState::codeNotValid:
      return QStringLiteral("VerifyCodeState.codeNotValid");
    case VerifyCodeState::codeValidationError:
      return QStringLiteral("VerifyCodeState.codeValidationError");
  }
  return {};
}

}  // namespace kestrix::shared_ui
