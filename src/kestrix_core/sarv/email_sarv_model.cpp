/*
 * Presents one stored scan item to the screens and drives its ownership-code flow. Each getter
 * goes through `getDataModel`, which looks the identifier up in the shared storage and falls back
 * on the item read last, so values follow the storage without a refresh step. `sendCodeToEmail`
 * starts a one-second periodic timer whose `tick` counts `secondsLeft_` down while the request
 * runs through the shared `SarvApi`.
 */
#include "kestrix_core/sarv/email_sarv_model.h"

#include <QJSEngine>
#include <QPointer>

#include "kestrix_core/sarv/sarv_api/sarv_api.h"
#include "kestrix_core/sarv/sarv_storage.h"

namespace kestrix::core {

EmailSarvModel::EmailSarvModel(EmailSarvDataModel item, std::shared_ptr<SarvStorage> storage,
                               std::shared_ptr<SarvApi> api, platform::Clock& clock)
    : id_(item.id), storage_(std::move(storage)), api_(std::move(api)), clock_(clock), lastRead_(std::move(item)) {
  // Keeps the QML engine from deleting a model that `std::shared_ptr` owners still hold.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

// Cancels the countdown so the periodic callback, which captures `this`, cannot run after
// destruction.
EmailSarvModel::~EmailSarvModel() { timer_.cancel(); }

EmailSarvDataModel EmailSarvModel::getDataModel() const {
  if (std::optional<EmailSarvDataModel> stored = storage_->find(id_)) lastRead_ = std::move(*stored);
  return lastRead_;
}

QString EmailSarvModel::email() const { return getDataModel().value; }

qint64 EmailSarvModel::getAllBreachCount() const { return getDataModel().breachCount; }

qint64 EmailSarvModel::getFixesBreachCount() const { return getDataModel().fixedBreachCount; }

qint64 EmailSarvModel::getFoundBreachCount() const {
  const EmailSarvDataModel item = getDataModel();
  return item.breachCount - item.fixedBreachCount;
}

bool EmailSarvModel::hasBreaches() const { return getFoundBreachCount() > 0; }

bool EmailSarvModel::needVerifying() const { return hasBreaches() && !isVerified(); }

bool EmailSarvModel::isVerified() const { return getDataModel().isVerified; }

QCoro::Task<> EmailSarvModel::sendCodeToEmail() {
  timer_.cancel();
  secondsLeft_ = kResendSeconds;
  emit resendSecondsChanged(secondsLeft_);
  timer_ = clock_.periodic(std::chrono::seconds(1), this, [this] { tick(); });
  QPointer<EmailSarvModel> self(this);
  const std::shared_ptr<SarvApi> api = api_;  // the request may outlive the model
  const bool sent = co_await api->sendVerificationCode(id_);
  // The `QPointer` tells whether the model still exists after the await. The flag is written only
  // then, since a destroyed model has no member to write.
  if (self) isCodeSent_ = sent;
}

void EmailSarvModel::tick() {
  secondsLeft_ -= 1;
  // The countdown has ended when its last value goes out: a listener reading canResendCode
  // on 0 finds that a code can be asked for again.
  if (secondsLeft_ <= 0) timer_.cancel();
  emit resendSecondsChanged(secondsLeft_);
}

QCoro::Task<bool> EmailSarvModel::verifyCode(QString code) {
  const std::shared_ptr<SarvApi> api = api_;
  const std::shared_ptr<SarvStorage> storage = storage_;
  const QString id = id_;
  const bool verified = co_await api->verifyCode(id, std::move(code));
  // Only a still-stored item is marked. If it was removed while the request ran, nothing is
  // written, though the service's answer is still returned. The copies taken before the await let
  // this run after the model is gone.
  if (verified && storage->find(id)) co_await storage->setIsVerified(id);
  co_return verified;
}

QCoro::Task<QList<BreachDataModel>> EmailSarvModel::getBreaches() {
  const std::shared_ptr<SarvApi> api = api_;
  QList<BreachDataModel> breaches = co_await api->retrieveBreaches(id_);
  co_return breaches;
}

}  // namespace kestrix::core
