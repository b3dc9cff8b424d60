/*
 * Drives the resend button from a VerifyEmailModel. setModel rewires the countdown connection, and
 * onSeconds follows each countdown value. resend shows progress while the model sends a new code,
 * then re-reads the model's state.
 */
#include "shared_ui/verification/resend_controller.h"

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::shared_ui {

void ResendController::setModel(VerifyEmailModel* model) {
  if (model_ == model) return;
  // Dropping the old connection first keeps a previous model's countdown from moving this button.
  disconnect(secondsConnection_);
  model_ = model;
  if (model_) secondsConnection_ = connect(model_, &VerifyEmailModel::resendSecondsChanged, this, &ResendController::onSeconds);
  // The new model's countdown hasn't been heard yet, so the label's seconds go back to undefined.
  seconds_ = QVariant();
  stateFromModel();
  emit modelChanged();
  emit labelChanged();
}

void ResendController::setButtonState(ButtonState state) {
  if (buttonState_ == state) return;
  buttonState_ = state;
  emit buttonStateChanged();
}

void ResendController::stateFromModel() { setButtonState(canResend() ? ButtonState::enabled : ButtonState::disabled); }

void ResendController::onSeconds(int seconds) {
  seconds_ = seconds;
  setButtonState(seconds > 0 ? ButtonState::disabled : ButtonState::enabled);
  emit labelChanged();
}

void ResendController::press() { detach(resend(), QStringLiteral("VerifySarvEmailPage resend")); }

QCoro::Task<> ResendController::resend() {
  // A press while the button is disabled or in progress is ignored, so a double press sends only
  // one request.
  if (!model_ || buttonState_ != ButtonState::enabled) co_return;
  QPointer<ResendController> self(this);
  QPointer<VerifyEmailModel> model = model_;
  setButtonState(ButtonState::progress);
  co_await model->sendCodeToEmail();
  if (!self) co_return;
  platform::trackEvent(QStringLiteral("VerifyCodeReSent"), nlohmann::ordered_json());
  stateFromModel();
  emit labelChanged();
}

}  // namespace kestrix::shared_ui
