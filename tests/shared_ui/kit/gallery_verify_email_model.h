#pragma once

#include "shared_ui/verification/verify_email_model.h"

// The address shown by the gallery's verification page: every code is right, no countdown.
class GalleryVerifyEmailModel : public kestrix::shared_ui::VerifyEmailModel {
  Q_OBJECT

 public:
  using VerifyEmailModel::VerifyEmailModel;

  QString email() const override { return QStringLiteral("jane.doe@example.com"); }
  QCoro::Task<bool> verifyCode(QString) override { co_return true; }
  QCoro::Task<> sendCodeToEmail() override { co_return; }
  bool canResendCode() const override { return true; }
};
