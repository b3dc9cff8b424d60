/*
 * Builds the breach monitor and ties it to the account. `create` opens the storage box, wraps the
 * HTTP client in an `AuthorizedHttpClient` bound to the account repository, lists the stored
 * items, and hands everything to `SarvRepoImpl`. The repo then follows the account's status,
 * reloading on sign-in and clearing on sign-out, and forwards score changes to the dashboard base.
 * `scan()` reloads first and lets the base record a completed scan only after a full success.
 */
#include "kestrix_core/sarv/sarv_repo.h"

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/authorized_http_client/authorized_http_client.h"
#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "kestrix_core/sarv/sarv_api/sarv_api.h"
#include "kestrix_core/sarv/sarv_api/sarv_settings.h"
#include "kestrix_core/sarv/sarv_storage.h"
#include "platform/async/detach.h"

namespace kestrix::core {

QCoro::Task<std::unique_ptr<SarvRepo>> SarvRepo::create(AccountRepository& accountRepository,
                                                        platform::RecordStore& store,
                                                        platform::Box<BaseDashboardSettings> settingsBox,
                                                        std::shared_ptr<platform::HttpClient> http,
                                                        platform::Clock& clock) {
  platform::Box<EmailSarvDataModel> box =
      co_await openBoxAndRecreateIfNeed<EmailSarvDataModel>(store, QString::fromLatin1(SarvStorage::kBoxName));
  auto api = std::make_shared<SarvApi>(std::make_shared<AuthorizedHttpClient>(accountRepository, std::move(http)),
                                       sarv_settings::baseUrl());
  auto storage = std::make_shared<SarvStorage>(std::move(box));
  auto collection = std::make_shared<SarvModelsCollection>(storage, api, clock);
  // Stored items are listed before any reload, so screens show the last known addresses at start
  // without waiting on the service.
  collection->loadStored();
  auto impl = std::make_unique<SarvRepoImpl>(api, accountRepository, collection, settingsBox, clock);
  co_return std::make_unique<SarvRepo>(std::move(impl), accountRepository, std::move(settingsBox), clock);
}

SarvRepo::SarvRepo(std::unique_ptr<SarvRepoImpl> impl, AccountRepository& accountRepository,
                   platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock, QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      impl_(std::move(impl)),
      accountRepository_(accountRepository) {
  // The new score value is ignored; each change just makes the base run `updateScore`.
  impl_->listenScore(this, [this](double) { updateScore(); });
  statusSubscription_ = accountRepository_.listenStatus(this, [this](AuthStatus status) { followAccount(status); });
}

SarvRepo::~SarvRepo() { statusSubscription_.cancel(); }

void SarvRepo::followAccount(AuthStatus status) {
  switch (status) {
    case AuthStatus::authenticated:
      // `startStatusGeneration` runs before the detached reload or clear starts. Detaching lets
      // `followAccount` return at once, without awaiting the task.
      impl_->startStatusGeneration();
      detach(impl_->reInit(), QStringLiteral("sarv reload"));
      break;
    case AuthStatus::unauthenticated:
      impl_->startStatusGeneration();
      detach(impl_->clearForSignOut(), QStringLiteral("sarv sign-out"));
      break;
    case AuthStatus::authenticating:
    // These transitional states leave the list as it is.
    case AuthStatus::deletingAccount:
      break;
  }
}

QCoro::Task<> SarvRepo::scan() {
  const bool reloaded = co_await impl_->reInit();
  // A breach check that could not be done (signed out, the service failing, an address the
  // service could not scan) is no completed scan: no date. The reload has reported its failure.
  if (!reloaded || impl_->hasUnscannedEmails()) throw CheckNotDoneException("The breach check could not be done");
  co_await BaseDashboardRepo::scan();
}

}  // namespace kestrix::core
