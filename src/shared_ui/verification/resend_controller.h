#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include "shared_ui/buttons/button_state.h"
#include "shared_ui/verification/verify_email_model.h"

namespace kestrix::shared_ui {

// The logic of the resend section of VerifySarvEmailPage.
// - Button: enabled or disabled from the model's canResendCode at start; every countdown
//   value disables it while above 0 and enables it at 0; a press shows progress, asks the
//   model for a new code, tracks "VerifyCodeReSent", then leaves it enabled when the model
//   can resend already and disabled otherwise (so a slow request cannot leave it disabled
//   for good after the countdown has ended).
// - Label: `canResend` (the model's canResendCode, re-read on every countdown value and
//   after a request) and `seconds`, the latest countdown value (undefined before the first).
class ResendController : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::VerifyEmailModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(int buttonState READ buttonStateValue NOTIFY buttonStateChanged)
  Q_PROPERTY(bool canResend READ canResend NOTIFY labelChanged)
  Q_PROPERTY(QVariant seconds READ seconds NOTIFY labelChanged)

 public:
  using QObject::QObject;

  VerifyEmailModel* model() const { return model_; }
  void setModel(VerifyEmailModel* model);
  ButtonState buttonState() const { return buttonState_; }
  bool canResend() const { return model_ && model_->canResendCode(); }
  QVariant seconds() const { return seconds_; }

  QCoro::Task<> resend();
  // The button's press from QML, not awaited.
  Q_INVOKABLE void press();

 signals:
  void modelChanged();
  void buttonStateChanged();
  void labelChanged();

 private:
  int buttonStateValue() const { return int(buttonState_); }
  void setButtonState(ButtonState state);
  void onSeconds(int seconds);
  void stateFromModel();

  QPointer<VerifyEmailModel> model_;
  QMetaObject::Connection secondsConnection_;
  ButtonState buttonState_ = ButtonState::disabled;
  QVariant seconds_;
};

}  // namespace kestrix::shared_ui
