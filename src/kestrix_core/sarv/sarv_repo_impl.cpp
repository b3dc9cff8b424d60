/*
 * Holds the breach monitor's logic behind SarvRepo. A reload fetches every scan item with retries,
 * scans the items the service never scanned, refills the collection, refreshes the
 * dangerous-breaches flag, then adds the account's own address and switches monitoring on where it
 * is off. Long runs capture a QPointer and the status generation at their start, and they recheck
 * these after awaits so that a destroyed repository or a new account status stops them before they
 * change state. Counts, the score and analytics are recomputed from the collection's models on
 * each call. Adding an address goes through addEmailOnce, which addEmail wraps with analytics and
 * addEmailWithRetry wraps with up to kAddAttempts attempts.
 */
#include "kestrix_core/sarv/sarv_repo_impl.h"

#include <QPointer>
#include <algorithm>
#include <tuple>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/web_exception.h"
#include "kestrix_core/sarv/sarv_api/sarv_api.h"
#include "kestrix_core/sarv/sarv_api/sarv_ui_exception.h"
#include "kestrix_core/sarv/sarv_log.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::core {
namespace {

using Json = nlohmann::ordered_json;

// Sends the event by its Latin-1 name; without properties an empty JSON object is sent.
void track(const char* name, Json properties = Json::object()) {
  platform::trackEvent(QString::fromLatin1(name), std::move(properties));
}

// Carries the model's data model as JSON under "breachInfo" for the scan-finished events.
Json breachInfo(const EmailSarvModel& model) { return Json{{"breachInfo", model.getDataModel().toJson()}}; }

// The sort key of the breach list: with a site, with card data, critical, then the date
// (a breach without one after the dated ones).
auto orderKey(const BreachModel& entry) {
  // Tuples compare element by element and 0 sorts before 1. A dated breach with a site and card
  // data that is not critical gives (0,0,1,0,date), and it precedes (0,1,0,0,date) because card
  // data outranks criticality. An undated breach gets (…,1,0), so it follows every dated one.
  const BreachDataModel& breach = entry.breach;
  return std::make_tuple(breach.site.isEmpty() ? 1 : 0, breach.getCreditCard().isEmpty() ? 1 : 0,
                         entry.hasCriticalBreachedData() ? 0 : 1, breach.breachedAt ? 0 : 1,
                         breach.breachedAt.value_or(0));
}

}  // namespace

SarvRepoImpl::SarvRepoImpl(std::shared_ptr<SarvApi> api, AccountRepository& accountRepository,
                           std::shared_ptr<SarvModelsCollection> collection,
                           platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock, QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      api_(std::move(api)),
      accountRepository_(accountRepository),
      collection_(std::move(collection)) {}

// The dangerous flag wins over the counts, so one item with new site breaches gives 10 even when
// nothing else is found.
double SarvRepoImpl::getScore() const {
  if (hasDangerousBreaches_) return kDangerousScore;
  // An address the service never scanned may have breaches: the monitor is not done.
  if (getFoundBreachesCount() > 0 || hasUnscannedEmails()) return kFoundScore;
  return getFinishedScore();
}

nlohmann::ordered_json SarvRepoImpl::getAdditionalChatData() const {
  return Json{{"total", getTotalBreachesCount()}, {"fixed", getFixedBreachesCount()}};
}

// current() turns false once the repository is destroyed or startStatusGeneration() has run since
// this call, and each result is applied only while it holds.
QCoro::Task<bool> SarvRepoImpl::reInit() {
  // The reload runs in the background: the repository may go (the App closes) while it waits.
  const QPointer<SarvRepoImpl> self(this);
  const quint64 generation = statusGeneration_;
  const auto current = [self, generation] { return self && generation == self->statusGeneration_; };
  std::exception_ptr failure;
  try {
    QList<EmailSarvDataModel> items = co_await getAllScanItemsWithRetry();
    if (!self) co_return false;
    if (!current()) {
      qCDebug(lcSarvRepo) << "Reload dropped: the account changed meanwhile";
      co_return false;
    }
    items = co_await scanNeverScanned(std::move(items), current);
    if (!current()) co_return false;
    co_await collection_->reInit(items, current);
    if (!current()) co_return false;
    co_await updateHasDangerousBreaches();
    if (!self) co_return false;
    co_await scanDefaultEmail();
    if (!self) co_return false;
    track("SarvInitFinished", totalAnalytics());
    enableMonitoringIfNeed(items);
    if (current()) setLoadState(SarvLoadState::loaded);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return true;
  // A reload overtaken by a new status leaves that status's load state untouched.
  if (current()) setLoadState(SarvLoadState::loadFailed);
  if (self) co_await captureExceptionWithEventAsync(failure, QStringLiteral("SarvInitFailed"));
  co_return false;
}

void SarvRepoImpl::startStatusGeneration() {
  // Raising the counter invalidates the generation captured by every run still pending.
  ++statusGeneration_;
  setLoadState(SarvLoadState::notLoaded);
}

void SarvRepoImpl::setLoadState(SarvLoadState state) {
  // An unchanged state returns early and does not call updateScore(), so repeated calls announce
  // nothing.
  if (loadState_ == state) return;
  loadState_ = state;
  updateScore();
}

QCoro::Task<QList<EmailSarvDataModel>> SarvRepoImpl::scanNeverScanned(QList<EmailSarvDataModel> items,
                                                                       std::function<bool()> stillWanted) {
  // Items are replaced in place by the scan result, so the returned list keeps the service's
  // order.
  for (EmailSarvDataModel& item : items) {
    if (item.scanned()) continue;
    std::exception_ptr failure;
    try {
      EmailSarvDataModel scannedItem = co_await api_->scanScanItem(item.id);
      item = std::move(scannedItem);
    } catch (...) {
      failure = std::current_exception();
    }
    // A run that is no longer wanted returns what it has without reporting; reInit() then drops
    // that list through its own current() check.
    if (!stillWanted()) co_return items;
    if (failure) co_await captureExceptionAsync(failure, QStringLiteral("sarv scanScanItem error"));
    if (!stillWanted()) co_return items;
  }
  co_return items;
}

QCoro::Task<> SarvRepoImpl::init(QList<EmailSarvDataModel> items) {
  co_await collection_->reInit(std::move(items));
  co_await updateHasDangerousBreaches();
}

QCoro::Task<> SarvRepoImpl::clearForSignOut() {
  const QPointer<SarvRepoImpl> self(this);
  const quint64 generation = statusGeneration_;
  // Emptying is awaited before the flag is cleared; if a new status began meanwhile, the flag and
  // score are left to that generation.
  co_await collection_->reInit({});
  if (!self || generation != statusGeneration_) co_return;
  hasDangerousBreaches_ = false;
  updateScore();
}

QCoro::Task<QList<EmailSarvDataModel>> SarvRepoImpl::getAllScanItemsWithRetry() {
  const QPointer<SarvRepoImpl> self(this);
  // Attempts run 1..kFetchAttempts (3). Only WebException is retried, and any other exception
  // leaves at once. The third failure rethrows.
  for (int attempt = 1;; ++attempt) {
    int status = 0;
    try {
      co_return co_await api_->getAllScanItems();
    } catch (const WebException& error) {
      if (attempt >= kFetchAttempts) throw;
      status = error.statusCode();
    }
    // Only a 403 waits kForbiddenRetryDelay (5 s) before the next attempt; other status codes
    // retry at once.
    if (status == 403) co_await clock().sleep(kForbiddenRetryDelay);
    // A repository destroyed during the wait gets an empty list; reInit() sees self gone and
    // returns false.
    if (!self) co_return {};
  }
}

QCoro::Task<std::shared_ptr<EmailSarvModel>> SarvRepoImpl::addEmail(QString email) {
  const QPointer<SarvRepoImpl> self(this);
  track("EmailScanStarted");
  std::shared_ptr<EmailSarvModel> model = co_await addEmailOnce(std::move(email));
  // A SarvUIException thrown out of addEmailOnce skips this event and reaches the caller.
  if (model && self) track("EmailScanFinished", breachInfo(*model));
  co_return model;
}

QCoro::Task<std::shared_ptr<EmailSarvModel>> SarvRepoImpl::addEmailOnce(QString email) {
  // Adding the own address runs in the background: the repository may go meanwhile.
  const QPointer<SarvRepoImpl> self(this);
  std::shared_ptr<EmailSarvModel> model;
  std::exception_ptr failure;
  bool rejected = false;
  try {
    // An address already monitored that the service never scanned is scanned as it is,
    // rather than asking the service for a second item of the same address.
    QString id;
    const std::shared_ptr<EmailSarvModel> listed = getModelByEmail(email);
    // Reusing the listed item's id avoids a second service item for the same address.
    if (listed && !listed->isScanned()) {
      id = listed->id();
    } else {
      const AddEmailResponse added = co_await api_->addScanItem(std::move(email));
      if (!self) co_return model;
      id = added.id;
    }
    const EmailSarvDataModel scanned = co_await api_->scanScanItem(id);
    if (!self) co_return model;
    // The scan result goes into the collection only when the repository still exists.
    model = co_await collection_->addModel(scanned);
  } catch (const SarvUIException&) {
    failure = std::current_exception();
    rejected = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return model;
  // The flag is refreshed on success and failure alike, before a rejection is rethrown.
  co_await updateHasDangerousBreaches();
  if (!self) co_return model;
  // A rejection reaches the caller unreported, while any other failure is reported and yields a
  // null model.
  if (rejected) std::rethrow_exception(failure);
  if (failure) co_await captureExceptionWithEventAsync(failure, QStringLiteral("ErrorAddSarvEmail"));
  co_return model;
}

QCoro::Task<std::shared_ptr<EmailSarvModel>> SarvRepoImpl::addEmailWithRetry(QString email) {
  const QPointer<SarvRepoImpl> self(this);
  // A null model, for a failure addEmailOnce already reported, returns at once. Only an exception
  // thrown out of addEmailOnce leads to the wait and another attempt, up to kAddAttempts (3);
  // attempts are logged from 0.
  for (int attempt = 0; attempt < kAddAttempts; ++attempt) {
    qCDebug(lcSarvRepo).noquote() << "EmailScanStarted, attempt: " + QString::number(attempt);
    try {
      std::shared_ptr<EmailSarvModel> model = co_await addEmailOnce(email);
      qCDebug(lcSarvRepo).noquote() << "EmailScanFinished, attempt: " + QString::number(attempt) +
                                           ", success = " + (model ? "true" : "false");
      co_return model;
    } catch (...) {
      // The address was refused: wait and try again.
    }
    if (!self) co_return std::shared_ptr<EmailSarvModel>();
    co_await clock().sleep(kAddRetryDelay);
    if (!self) co_return std::shared_ptr<EmailSarvModel>();
  }
  qCDebug(lcSarvRepo) << "EmailScanError";
  co_return std::shared_ptr<EmailSarvModel>();
}

std::optional<QString> SarvRepoImpl::accountEmail() const {
  const std::optional<AccountInfo> account = accountRepository_.getAccountInfo();
  // An account whose address list is empty has no own address to watch.
  if (!account || account->emails.isEmpty()) return std::nullopt;
  return account->emails.first();
}

// Skips an account without an address, and an address already listed; the lookup compares the
// exact string.
QCoro::Task<> SarvRepoImpl::scanDefaultEmail() {
  const std::optional<QString> accountAddress = accountEmail();
  if (!accountAddress) co_return;
  const QString email = *accountAddress;
  if (getModelByEmail(email)) co_return;
  track("DefaultEmailScanStarted");
  const QPointer<SarvRepoImpl> self(this);
  const std::shared_ptr<EmailSarvModel> model = co_await addEmailWithRetry(email);
  if (!self) co_return;
  if (model) {
    track("DefaultEmailScanFinished", breachInfo(*model));
  } else {
    track("DefaultEmailScanFailed");
  }
}

// Looks only at the reloaded items passed in, so an address added later by scanDefaultEmail is not
// checked here. The requests are detached and never awaited.
void SarvRepoImpl::enableMonitoringIfNeed(const QList<EmailSarvDataModel>& items) {
  for (const EmailSarvDataModel& item : items) {
    if (!item.monitoringEnabled) {
      detach(api_->updateMonitoringEnabled(item.id), QStringLiteral("sarv monitoring switch"));
    }
  }
}

QCoro::Task<> SarvRepoImpl::remove(std::shared_ptr<EmailSarvModel> model) {
  track("RemoveBreachStarted");
  // The model must not be null. The model leaves the collection only when the service confirms the
  // removal, but the flag is refreshed either way. A throwing request skips the finished event.
  const bool removed = co_await api_->removeScanItem(model->id());
  if (removed) co_await collection_->remove(model);
  co_await updateHasDangerousBreaches();
  track("RemoveBreachFinished");
}

std::shared_ptr<EmailSarvModel> SarvRepoImpl::getModelByEmail(const QString& email) const {
  // Returns the first model whose address equals `email` exactly.
  for (const auto& model : collection_->models()) {
    if (model->email() == email) return model;
  }
  return nullptr;
}

bool SarvRepoImpl::hasUnscannedEmails() const {
  const auto& models = collection_->models();
  return std::any_of(models.begin(), models.end(), [](const auto& model) { return !model->isScanned(); });
}

bool SarvRepoImpl::hasUnverifiedEmails() const {
  const auto& models = collection_->models();
  return std::any_of(models.begin(), models.end(), [](const auto& model) { return model->needVerifying(); });
}

qint64 SarvRepoImpl::getTotalBreachesCount() const {
  qint64 total = 0;
  for (const auto& model : collection_->models()) total += model->getAllBreachCount();
  return total;
}

qint64 SarvRepoImpl::getFixedBreachesCount() const {
  qint64 fixed = 0;
  for (const auto& model : collection_->models()) fixed += model->getFixesBreachCount();
  return fixed;
}

// For example, 7 breaches in all with 2 fixed gives 5 found.
qint64 SarvRepoImpl::getFoundBreachesCount() const { return getTotalBreachesCount() - getFixedBreachesCount(); }

qint64 SarvRepoImpl::getVerifiedBreachesCount() const {
  qint64 verified = 0;
  for (const auto& model : collection_->models()) {
    // Only found breaches count, and only those of verified addresses.
    if (model->isVerified()) verified += model->getFoundBreachCount();
  }
  return verified;
}

nlohmann::ordered_json SarvRepoImpl::totalAnalytics() const {
  const auto& models = collection_->models();
  // Counts the models that satisfy `predicate`, as a qint64 for the JSON.
  const auto count = [&models](auto predicate) { return qint64(std::count_if(models.begin(), models.end(), predicate)); };
  return Json{{"totalEmailsCount", qint64(models.size())},
              {"totalVerifiedEmailsCount", count([](const auto& model) { return model->isVerified(); })},
              {"needVerifyingEmailsCount", count([](const auto& model) { return model->needVerifying(); })},
              {"totalBreachesCount", getTotalBreachesCount()},
              {"verifiedBreachesCount", getVerifiedBreachesCount()}};
}

QCoro::Task<QList<BreachModel>> SarvRepoImpl::getBreachModels() {
  // The list is copied, so a change to the collection during the awaits below cannot disturb the
  // loop.
  const QList<std::shared_ptr<EmailSarvModel>> models = collection_->models();
  QList<BreachModel> breaches;
  for (const auto& model : models) {
    if (!model->isVerified()) continue;
    for (BreachDataModel& breach : co_await model->getBreaches()) breaches.append({model, std::move(breach)});
  }
  co_return breaches;
}

QCoro::Task<QList<BreachModel>> SarvRepoImpl::getOrderedBreachModels() {
  QList<BreachModel> breaches = co_await getBreachModels();
  // Drops the breaches whose status is exactly "fixed"; the stable sort then keeps the service's
  // order among equal keys.
  breaches.removeIf([](const BreachModel& entry) { return entry.breach.status == QLatin1String("fixed"); });
  std::stable_sort(breaches.begin(), breaches.end(),
                   [](const BreachModel& a, const BreachModel& b) { return orderKey(a) < orderKey(b); });
  co_return breaches;
}

QCoro::Task<QList<BreachModel>> SarvRepoImpl::fixBreaches(QList<BreachModel> breaches) {
  track("FixBreachesStarted", Json{{"count", qint64(breaches.size())}});
  QList<QList<BreachModel>> groups;
  // Groups by model pointer in order of first appearance. Entries A1, B1, A2 give [A1, A2] and
  // [B1], and so two requests.
  for (BreachModel& entry : breaches) {
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&entry](const auto& g) { return g.first().model == entry.model; });
    if (group == groups.end()) {
      groups.append(QList<BreachModel>{std::move(entry)});
    } else {
      group->append(std::move(entry));
    }
  }
  QList<BreachModel> fixed;
  for (const QList<BreachModel>& group : groups) {
    QStringList ids;
    for (const BreachModel& entry : group) ids.append(entry.breach.id);
    const bool updated = co_await api_->updateBreaches(group.first().model->id(), ids);
    // Only the entries of groups the service accepted are returned; "fixedCount" counts breaches,
    // not addresses.
    if (updated) fixed.append(group);
  }
  // The reload result is not checked; the fixed list is returned either way.
  if (!fixed.isEmpty()) co_await reInit();
  track("FixBreachesFinished", Json{{"fixedCount", qint64(fixed.size())}});
  co_return fixed;
}

QCoro::Task<> SarvRepoImpl::updateHasDangerousBreaches() {
  const QPointer<SarvRepoImpl> self(this);
  try {
    // The flag is read from a fresh service fetch, not from the collection; an item without a
    // hasNewBreachesWithSite value counts as false.
    const QList<EmailSarvDataModel> items = co_await api_->getAllScanItems();
    if (!self) co_return;
    hasDangerousBreaches_ = std::any_of(items.begin(), items.end(), [](const EmailSarvDataModel& item) {
      return item.hasNewBreachesWithSite.value_or(false);
    });
  } catch (...) {
    qCDebug(lcSarvRepo).noquote() << "Error updateHasDangerousBreaches"
                                  << describeError(std::current_exception()).type;
  }
  // The score is reported after a failed fetch too, as long as the repository still exists.
  if (self) updateScore();
}

}  // namespace kestrix::core
