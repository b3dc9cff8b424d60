/*
 * Drives an email entry field: it tracks the text, judges it with a custom validator when one is
 * set or with the platform email syntax check otherwise, and keeps the button state in step.
 * Validator and callback come from C++ or from QML functions wrapped into C++ callables. submit()
 * starts a detached coroutine that re-checks the text, shows progress while an optional async
 * callback runs, reports a failure and recomputes the button.
 */
#include "shared_ui/verification/enter_email_controller.h"

#include <QPointer>

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/email/email_syntax.h"
#include "shared_ui/js_bridge/js_callback.h"

namespace kestrix::shared_ui {
namespace {

// Parameters are taken by value so they live in the coroutine frame across the await.
QCoro::Task<> callEmailCallback(const QObject* context, QJSValue callback, QString email) {
  QJSValueList arguments{QJSValue(email)};
  co_await callJs(context, std::move(callback), std::move(arguments));
}

}  // namespace

EnterEmailController::EnterEmailController(QObject* parent) : QObject(parent) { recomputeButtonState(); }

void EnterEmailController::setText(const QString& text) {
  if (text_ != text) {
    text_ = text;
    emit textChanged();
  }
  recomputeButtonState();
}

void EnterEmailController::setCustomValidator(Validator validator) {
  customValidator_ = std::move(validator);
  recomputeButtonState();
  emit validatorChanged();
}

void EnterEmailController::setCustomValidatorJs(const QJSValue& validator) {
  customValidatorJs_ = validator;
  if (!validator.isCallable()) {
    setCustomValidator({});
    return;
  }
  // A JS result of undefined or null means no error; any other value, even an empty string, is an
  // error message and makes the text unacceptable.
  setCustomValidator([validator](const QString& text) -> std::optional<QString> {
    const QJSValue result = QJSValue(validator).call({QJSValue(text)});
    if (result.isUndefined() || result.isNull()) return std::nullopt;
    return result.toString();
  });
}

void EnterEmailController::setEmailCallback(EmailCallback callback) {
  emailCallback_ = std::move(callback);
  emit emailCallbackChanged();
}

void EnterEmailController::setEmailCallbackJs(const QJSValue& callback) {
  emailCallbackJs_ = callback;
  if (!callback.isCallable()) {
    setEmailCallback({});
    return;
  }
  setEmailCallback([this, callback](QString email) { return callEmailCallback(this, callback, std::move(email)); });
}

bool EnterEmailController::isAcceptable(const QString& text) const {
  if (customValidator_) return !customValidator_(text).has_value();
  return platform::isValidEmail(text);
}

void EnterEmailController::recomputeButtonState() {
  setButtonState(isAcceptable(text_) ? ButtonState::enabled : ButtonState::disabled);
}

void EnterEmailController::setButtonState(ButtonState state) {
  if (buttonState_ == state) return;
  buttonState_ = state;
  emit buttonStateChanged();
}

void EnterEmailController::setNeedValidating(bool needValidating) {
  if (needValidating_ == needValidating) return;
  needValidating_ = needValidating;
  emit needValidatingChanged();
}

void EnterEmailController::submit() { detach(processEmail(), QStringLiteral("EnterEmailWidget")); }

QCoro::Task<> EnterEmailController::processEmail() {
  // Detects the controller being destroyed while the callback is awaited.
  QPointer<EnterEmailController> self(this);
  // A snapshot, so edits made during the await do not change the address being processed.
  const QString email = text_;
  platform::trackEvent(QStringLiteral("ProcessEmail"), nlohmann::ordered_json{{"email", email.toStdString()}});
  // An unacceptable address turns validation feedback on and resets the button without calling
  // back.
  if (!isAcceptable(email)) {
    setNeedValidating(true);
    recomputeButtonState();
    co_return;
  }
  setButtonState(ButtonState::progress);
  std::exception_ptr failure;
  if (emailCallback_) {
    // A copy, so replacing the callback during the await does not destroy the one that is running.
    const EmailCallback callback = emailCallback_;
    try {
      co_await callback(email);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Reported even when the controller is gone, since the report uses no member state.
  if (failure) reportDetachedFailure(failure, QStringLiteral("EnterEmailWidget"));
  if (!self) co_return;
  // After a failure the validation flag stays as it was.
  if (!failure) setNeedValidating(false);
  // The callback may have cleared the field or made the address unacceptable (monitored now).
  recomputeButtonState();
}

}  // namespace kestrix::shared_ui
