#pragma once

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"
#include "kestrix_core/sarv/sarv_repo_impl.h"
#include "platform/async/broadcast.h"
#include "platform/http/http_client.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

class AccountRepository;

// The breach monitor's repository as bootstrap makes it and the dashboard, the state
// holder and the screens hold it: it forwards every operation to its SarvRepoImpl, relays
// its score, and follows the account: every status reloads from the service when signed
// in and empties the list and the box when signed out (authenticating and deletingAccount
// change nothing). Lives on the UI thread for the whole process.
class SarvRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  // Opens the box "sarv_box_key" (an unreadable one is set aside and opened empty), makes
  // the client over an authorised client around `http` (the network client when null)
  // with the base address of the setting "sarv.baseUrl", lists what the box holds and
  // starts following the account. Sends no request itself.
  static QCoro::Task<std::unique_ptr<SarvRepo>> create(AccountRepository& accountRepository,
                                                       platform::RecordStore& store,
                                                       platform::Box<BaseDashboardSettings> settingsBox,
                                                       std::shared_ptr<platform::HttpClient> http = nullptr,
                                                       platform::Clock& clock = platform::Clock::system());

  SarvRepo(std::unique_ptr<SarvRepoImpl> impl, AccountRepository& accountRepository,
           platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock = platform::Clock::system(),
           QObject* parent = nullptr);
  ~SarvRepo() override;

  FeatureType featureType() const override { return FeatureType::sarv; }
  double getScore() const override { return impl_->getScore(); }
  nlohmann::ordered_json getAdditionalChatData() const override { return impl_->getAdditionalChatData(); }
  // The reload, then the base scan (scan date, score now and again later). A reload that
  // could not be done, or left an address the service could not scan (reported by the
  // reload), throws CheckNotDoneException instead.
  QCoro::Task<> scan() override;

  QCoro::Task<bool> reInit() { return impl_->reInit(); }
  // Whether the list is the service's for the account signed in now (SarvLoadState); each
  // change comes with a score report.
  SarvLoadState loadState() const { return impl_->loadState(); }
  QCoro::Task<> init(QList<EmailSarvDataModel> items) { return impl_->init(std::move(items)); }
  QCoro::Task<std::shared_ptr<EmailSarvModel>> addEmail(QString email) { return impl_->addEmail(std::move(email)); }
  QCoro::Task<> remove(std::shared_ptr<EmailSarvModel> model) { return impl_->remove(std::move(model)); }
  const QList<std::shared_ptr<EmailSarvModel>>& getEmailModels() const { return impl_->getEmailModels(); }
  // Follows every change of the monitored list.
  SarvModelsCollection& collection() const { return impl_->collection(); }
  std::shared_ptr<EmailSarvModel> getModelByEmail(const QString& email) const { return impl_->getModelByEmail(email); }
  std::optional<QString> accountEmail() const { return impl_->accountEmail(); }
  bool hasUnverifiedEmails() const { return impl_->hasUnverifiedEmails(); }
  qint64 getTotalBreachesCount() const { return impl_->getTotalBreachesCount(); }
  qint64 getFixedBreachesCount() const { return impl_->getFixedBreachesCount(); }
  qint64 getFoundBreachesCount() const { return getTotalBreachesCount() - getFixedBreachesCount(); }
  qint64 getVerifiedBreachesCount() const { return impl_->getVerifiedBreachesCount(); }
  QCoro::Task<QList<BreachModel>> getBreachModels() { return impl_->getBreachModels(); }
  QCoro::Task<QList<BreachModel>> getOrderedBreachModels() { return impl_->getOrderedBreachModels(); }
  QCoro::Task<QList<BreachModel>> fixBreaches(QList<BreachModel> breaches) {
    return impl_->fixBreaches(std::move(breaches));
  }
  QCoro::Task<> updateHasDangerousBreaches() { return impl_->updateHasDangerousBreaches(); }

 private:
  void followAccount(AuthStatus status);

  std::unique_ptr<SarvRepoImpl> impl_;
  AccountRepository& accountRepository_;
  platform::Subscription statusSubscription_;
};

}  // namespace kestrix::core
