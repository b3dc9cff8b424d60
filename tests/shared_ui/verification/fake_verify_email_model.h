#pragma once

#include <QStringList>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "shared_ui/verification/verify_email_model.h"

// A verify-email model for tests: answers codes with `accept` (or throws `failure`), and
// holds each request until `release` is emitted when `held` is set. sendCodeToEmail emits
// 60 as the request starts and stops the resend permission, as the real model does.
class FakeVerifyEmailModel : public kestrix::shared_ui::VerifyEmailModel {
  Q_OBJECT

 public:
  QString email() const override { return QStringLiteral("user@example.com"); }

  QCoro::Task<bool> verifyCode(QString code) override {
    codes.append(code);
    if (held) co_await qCoro(this, &FakeVerifyEmailModel::release);
    if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
    co_return accept;
  }

  QCoro::Task<> sendCodeToEmail() override {
    ++sends;
    canResend = false;
    emit resendSecondsChanged(60);
    if (held) co_await qCoro(this, &FakeVerifyEmailModel::release);
  }

  bool canResendCode() const override { return canResend; }

  bool accept = true;
  bool held = false;
  bool canResend = true;
  QString failure;
  QStringList codes;
  int sends = 0;

 signals:
  void release();
};
