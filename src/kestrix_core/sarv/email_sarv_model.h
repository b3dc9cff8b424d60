#pragma once

#include <QList>
#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/data_models/breach_data_model.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "platform/async/clock.h"
#include "platform/async/timer_handle.h"
#include "shared_ui/verification/verify_email_model.h"

namespace kestrix::core {

class SarvApi;
class SarvStorage;

// One monitored address as the screens see it. It holds the scan item's identifier and
// reads every value from the storage when asked, so it shows the last item held; when the
// item is gone (the list was emptied or reloaded under a screen that still shows the
// model) it answers from the item it read last, so a model kept by a screen stays usable.
// Shared by the collection and the screens (std::shared_ptr); QML never owns it.
//
// Ownership codes: sendCodeToEmail() restarts the resend countdown at kResendSeconds (the
// seconds go out on resendSecondsChanged, 60 at once, then one less per second down to 0)
// before it asks the service, and remembers whether the service accepted the request.
class EmailSarvModel final : public shared_ui::VerifyEmailModel {
  Q_OBJECT
  Q_PROPERTY(QString id READ id CONSTANT)

 public:
  static constexpr int kResendSeconds = 60;

  EmailSarvModel(EmailSarvDataModel item, std::shared_ptr<SarvStorage> storage, std::shared_ptr<SarvApi> api,
                 platform::Clock& clock);
  ~EmailSarvModel() override;

  const QString& id() const { return id_; }
  // The held scan item (or the last one read, see above).
  EmailSarvDataModel getDataModel() const;

  QString email() const override;
  Q_INVOKABLE QString getEmail() const { return email(); }
  Q_INVOKABLE qint64 getAllBreachCount() const;
  Q_INVOKABLE qint64 getFixesBreachCount() const;
  // All minus fixed.
  Q_INVOKABLE qint64 getFoundBreachCount() const;
  Q_INVOKABLE bool hasBreaches() const;
  // Has breaches and is not verified.
  Q_INVOKABLE bool needVerifying() const;
  Q_INVOKABLE bool isVerified() const;
  // Whether the service has scanned the address (EmailSarvDataModel::scanned); until then
  // its counts are no verdict.
  Q_INVOKABLE bool isScanned() const { return getDataModel().scanned(); }
  // Whether the last request for a code succeeded.
  Q_INVOKABLE bool isCodeSent() const { return isCodeSent_; }
  Q_INVOKABLE bool timerInProgress() const { return timer_.isActive(); }
  bool canResendCode() const override { return !timerInProgress(); }

  QCoro::Task<> sendCodeToEmail() override;
  // The service's answer; a verified code also marks the held item verified.
  QCoro::Task<bool> verifyCode(QString code) override;
  // The service's breaches of this address; empty when they cannot be had.
  QCoro::Task<QList<BreachDataModel>> getBreaches();

 private:
  void tick();

  QString id_;
  std::shared_ptr<SarvStorage> storage_;
  std::shared_ptr<SarvApi> api_;
  platform::Clock& clock_;
  mutable EmailSarvDataModel lastRead_;
  bool isCodeSent_ = false;
  int secondsLeft_ = 0;
  platform::TimerHandle timer_;
};

}  // namespace kestrix::core
