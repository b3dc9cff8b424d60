/*
 * Verifies codes for the code entry. verifyCode starts the model's check, waits out
 * kMinimumValidation on the UI clock, then takes the check's result. setRefreshAfterVerification
 * and setRefreshJs supply the follow-up that startRefresh launches after the verified signal.
 */
#include "shared_ui/verification/verify_email_page_controller.h"

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/clock.h"
#include "platform/async/detach.h"
#include "shared_ui/js_bridge/js_callback.h"
#include "shared_ui/js_bridge/js_callback_error.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::shared_ui {

void VerifyEmailPageController::setModel(VerifyEmailModel* model) {
  if (model_ == model) return;
  model_ = model;
  emit modelChanged();
}

void VerifyEmailPageController::setRefreshAfterVerification(std::function<QCoro::Task<>()> refresh) {
  refresh_ = std::move(refresh);
  emit refreshChanged();
}

void VerifyEmailPageController::setRefreshJs(const QJSValue& refresh) {
  refreshJs_ = refresh;
  emit refreshChanged();
}

QCoro::Task<bool> VerifyEmailPageController::verifyCode(QString code) {
  if (!model_) throw JsCallbackError(QStringLiteral("No address to verify"));
  QPointer<VerifyEmailPageController> self(this);
  QPointer<VerifyEmailModel> model = model_;
  // The check starts at once and runs during the minimum wait.
  QCoro::Task<bool> check = model->verifyCode(code);
  // Example: a check taking 200 ms still ends after 800 ms, while one taking 1.5 s ends when the
  // check does, the wait adding nothing.
  co_await uiClock(this).sleep(kMinimumValidation);
  // The model may have gone during the wait (its check with it): the verification ends here.
  if (!model) throw JsCallbackError(QStringLiteral("The address to verify is gone"));
  const bool accepted = co_await std::move(check);
  // With the controller gone, the result still goes back to the awaiting caller, but no signal or
  // analytics event is sent.
  if (!self) co_return accepted;
  if (accepted) {
    emit verified();
    // A slot connected to verified may delete the page, so self is checked again before the
    // refresh starts.
    if (self) startRefresh();
  } else {
    platform::trackEvent(QStringLiteral("VerificationCodeWrong"), nlohmann::ordered_json());
  }
  co_return accepted;
}

void VerifyEmailPageController::startRefresh() {
  // The C++ refresh wins when both are set. With neither set, nothing runs.
  if (refresh_) {
    detach(refresh_(), QStringLiteral("VerifySarvEmailPage refresh"));
  } else if (refreshJs_.isCallable()) {
    detach(callJs(this, refreshJs_, {}), QStringLiteral("VerifySarvEmailPage refresh"));
  }
}

}  // namespace kestrix::shared_ui
