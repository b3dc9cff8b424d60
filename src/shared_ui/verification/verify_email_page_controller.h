#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "shared_ui/verification/code_verifier.h"
#include "shared_ui/verification/verify_email_model.h"

namespace kestrix::shared_ui {

// The logic of VerifySarvEmailPage, and the verifier of its code entry: the model checks
// the code while at least kMinimumValidation passes (on the kit's clock), so the
// validating state never flashes by. An accepted code emits `verified` (the page's
// verified callback) and then starts the refresh after verification (the breach monitor's
// recomputation of its dangerous-breach flag) without waiting for it; a rejected one
// tracks "VerificationCodeWrong". A failure of the model reaches the code entry, and so
// does the model's destruction during the wait. Nothing is emitted once the page is gone.
class VerifyEmailPageController : public QObject, public CodeVerifier {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::VerifyEmailModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(QJSValue refreshAfterVerification READ refreshJs WRITE setRefreshJs NOTIFY refreshChanged)

 public:
  static constexpr std::chrono::milliseconds kMinimumValidation{800};

  using QObject::QObject;

  VerifyEmailModel* model() const { return model_; }
  void setModel(VerifyEmailModel* model);
  // The refresh from C++ (it takes precedence over one set from QML).
  void setRefreshAfterVerification(std::function<QCoro::Task<>()> refresh);
  QJSValue refreshJs() const { return refreshJs_; }
  void setRefreshJs(const QJSValue& refresh);

  QCoro::Task<bool> verifyCode(QString code) override;

 signals:
  void verified();
  void modelChanged();
  void refreshChanged();

 private:
  void startRefresh();

  QPointer<VerifyEmailModel> model_;
  std::function<QCoro::Task<>()> refresh_;
  QJSValue refreshJs_;
};

}  // namespace kestrix::shared_ui
