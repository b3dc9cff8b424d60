#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::shared_ui {

// The address being verified on VerifySarvEmailPage (the breach monitor's monitored
// address implements it).
// - verifyCode: true when the service accepts the code; a failure is thrown.
// - sendCodeToEmail: asks for a new code and restarts the resend countdown (at 60, as the
//   request starts); reports a failed request by its own means, never by throwing.
// - canResendCode: true while no countdown runs.
// - resendSecondsChanged: the seconds left, one emission per second down to 0, delivered
//   queued (a broadcast: listeners get the values sent after they connected).
class VerifyEmailModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString email READ email CONSTANT)

 public:
  using QObject::QObject;

  virtual QString email() const = 0;
  virtual QCoro::Task<bool> verifyCode(QString code) = 0;
  virtual QCoro::Task<> sendCodeToEmail() = 0;
  virtual bool canResendCode() const = 0;

 signals:
  void resendSecondsChanged(int seconds);
};

}  // namespace kestrix::shared_ui
