#pragma once

#include "shared_ui/verification/verify_email_model.h"

// The address shown by the gallery's verification page: every code is right; no countdown
// unless `counting`, whose seconds a scene sends itself (resendSecondsChanged).
class GalleryVerifyEmailModel : public kestrix::shared_ui::VerifyEmailModel {
  Q_OBJECT

 public:
  explicit GalleryVerifyEmailModel(bool counting = false) : counting_(counting) {}

  QString email() const override { return QStringLiteral("jane.doe@example.com"); }
  QCoro::Task<bool> verifyCode(QString) override { co_return true; }
  QCoro::Task<> sendCodeToEmail() override { co_return; }
  bool canResendCode() const override { return !counting_; }

 private:
  bool counting_;
};
