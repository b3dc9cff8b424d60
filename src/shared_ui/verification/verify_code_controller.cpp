/*
 * Turns code-field edits into verification runs. codeChanged detaches handleCodeChange, which
 * normalises the text and, at four characters, calls verify; verify prefers a CodeVerifier object
 * over the QML callback. The outcome is mapped onto VerifyCodeState through setState, which emits
 * only on a real change.
 */
#include "shared_ui/verification/verify_code_controller.h"

#include "platform/async/detach.h"
#include "shared_ui/fields/western_digits.h"
#include "shared_ui/js_bridge/js_callback.h"
#include "shared_ui/js_bridge/js_callback_error.h"
#include "shared_ui/verification/code_verifier.h"

namespace kestrix::shared_ui {

void VerifyCodeController::setVerifier(QObject* verifier) {
  if (verifier_ == verifier) return;
  verifier_ = verifier;
  emit verifierChanged();
}

void VerifyCodeController::setVerifyCallback(const QJSValue& callback) {
  verifyCallback_ = callback;
  emit verifierChanged();
}

void VerifyCodeController::setState(VerifyCodeState state, QString errorText) {
  // Comparing the error text too means a second failure with a different message still notifies
  // QML.
  if (codeState_ == state && errorText_ == errorText) return;
  codeState_ = state;
  errorText_ = std::move(errorText);
  emit codeStateChanged();
}

void VerifyCodeController::codeChanged(const QString& text) {
  detach(handleCodeChange(text), QStringLiteral("VerifyCodeWidget"));
}

QCoro::Task<bool> VerifyCodeController::verify(QString code) {
  // dynamic_cast gives null for a verifier that isn't a CodeVerifier, so the QML callback is tried
  // next.
  if (auto* verifier = dynamic_cast<CodeVerifier*>(verifier_.data())) co_return co_await verifier->verifyCode(code);
  if (verifyCallback_.isCallable()) {
    QJSValueList arguments{QJSValue(code)};
    const QVariant result = co_await callJs(this, verifyCallback_, std::move(arguments));
    // Only a real boolean true accepts the code: a callback returning 1 or the string "true"
    // counts as not valid.
    co_return result.metaType() == QMetaType::fromType<bool>() && result.toBool();
  }
  throw JsCallbackError(QStringLiteral("No code verifier"));
}

QCoro::Task<> VerifyCodeController::handleCodeChange(QString text) {
  text = westernDigits(text.remove(QLatin1Char(' ')));
  // Example: "1 2 3 4" becomes "1234" and is checked, while "123" or "12345" returns with the
  // state untouched.
  if (text.size() != 4) co_return;
  QPointer<VerifyCodeController> self(this);
  setState(VerifyCodeState::codeValidating);
  std::exception_ptr failure;
  bool accepted = false;
  try {
    accepted = co_await verify(text);
  } catch (...) {
    // The failure is stored rather than handled here, so the self check below comes before any
    // member is touched.
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    setState(VerifyCodeState::codeValidationError, describeException(failure));
  } else {
    setState(accepted ? VerifyCodeState::codeEditing : VerifyCodeState::codeNotValid);
  }
}

}  // namespace kestrix::shared_ui
