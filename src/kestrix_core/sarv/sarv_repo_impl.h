#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/sarv/breach_model.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "kestrix_core/sarv/sarv_load_state.h"
#include "kestrix_core/sarv/sarv_models_collection.h"

namespace kestrix::core {

class AccountRepository;
class SarvApi;

// The breach monitor's state and logic (feature sarv): the monitored addresses (the
// collection, mirrored in the box), reloading them from the service, adding and removing
// addresses, the breaches of verified addresses in their display order, fixing breaches,
// the counts, the dangerous-breaches flag and the score. SarvRepo forwards to it and
// follows the account. Lives on the UI thread.
//
// Every account status change starts a new generation; a reload that began in an earlier
// one drops its results (it never refills the box of an account that signed out).
class SarvRepoImpl final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  static constexpr int kFetchAttempts = 3;
  static constexpr std::chrono::seconds kForbiddenRetryDelay{5};
  static constexpr int kAddAttempts = 3;
  static constexpr std::chrono::seconds kAddRetryDelay{5};
  static constexpr double kDangerousScore = 10.0;
  static constexpr double kFoundScore = 50.0;

  SarvRepoImpl(std::shared_ptr<SarvApi> api, AccountRepository& accountRepository,
               std::shared_ptr<SarvModelsCollection> collection, platform::Box<BaseDashboardSettings> settingsBox,
               platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  FeatureType featureType() const override { return FeatureType::sarv; }
  // 10 with dangerous breaches, else 50 with found breaches or an address never scanned,
  // else the finished score.
  double getScore() const override;
  // {"total": total breaches, "fixed": fixed breaches}.
  nlohmann::ordered_json getAdditionalChatData() const override;
  // Only the reload; SarvRepo adds the base scan.
  QCoro::Task<> scan() override { co_await reInit(); }

  // A new account status: later results of runs started before are dropped, and the list is
  // not loaded until a reload started from now on ends.
  void startStatusGeneration();
  // Reloads everything from the service, scanning first every item the service has never
  // scanned (a scan that fails leaves its item so, reported; the next reload tries again);
  // reports a failure as "SarvInitFailed", never throws.
  // True once the reload has finished; false when it failed or was dropped (the account
  // changed meanwhile, or the repository went). A reload of the current status that ends
  // makes the list loaded, or loadFailed when it failed.
  QCoro::Task<bool> reInit();
  // Each change is announced with the score (updateScore()).
  SarvLoadState loadState() const { return loadState_; }
  // Replaces the collection with `items` and recomputes the dangerous-breaches flag.
  QCoro::Task<> init(QList<EmailSarvDataModel> items);
  // Signed out: empties the list and the box, clears the flag, reports the score.
  QCoro::Task<> clearForSignOut();

  // The new address's model, or null when adding failed; SarvUIException for an address
  // the service rejects. An address already listed but never scanned is scanned, not added
  // again.
  QCoro::Task<std::shared_ptr<EmailSarvModel>> addEmail(QString email);
  QCoro::Task<> remove(std::shared_ptr<EmailSarvModel> model);
  const QList<std::shared_ptr<EmailSarvModel>>& getEmailModels() const { return collection_->models(); }
  SarvModelsCollection& collection() const { return *collection_; }
  std::shared_ptr<EmailSarvModel> getModelByEmail(const QString& email) const;
  // The account's own address (the first of its record's addresses), which the reload
  // monitors; none without a record or an address.
  std::optional<QString> accountEmail() const;
  bool hasUnverifiedEmails() const;
  // Some listed address has never been scanned by the service: its counts are no verdict.
  bool hasUnscannedEmails() const;
  qint64 getTotalBreachesCount() const;
  qint64 getFixedBreachesCount() const;
  qint64 getFoundBreachesCount() const;
  qint64 getVerifiedBreachesCount() const;
  bool hasDangerousBreaches() const { return hasDangerousBreaches_; }

  // The breaches of verified addresses: addresses in list order, one request after the
  // other, breaches in the service's order.
  QCoro::Task<QList<BreachModel>> getBreachModels();
  // Those not "fixed", sorted stably: with a site first, then with card data, then
  // critical, then by breached_at (earlier first; a breach without a date after the dated).
  QCoro::Task<QList<BreachModel>> getOrderedBreachModels();
  // Marks the breaches fixed, one request per address; the breaches of accepted requests
  // come back, and when there are any everything is reloaded.
  QCoro::Task<QList<BreachModel>> fixBreaches(QList<BreachModel> breaches);
  // Asks the service whether any item has new breaches naming a site; a failed request
  // keeps the last value. The score is reported either way.
  QCoro::Task<> updateHasDangerousBreaches();

 private:
  QCoro::Task<QList<EmailSarvDataModel>> getAllScanItemsWithRetry();
  // The items with those the service never scanned scanned now, one after the other while
  // `stillWanted` holds; an item whose scan fails stays as it was (the failure reported).
  QCoro::Task<QList<EmailSarvDataModel>> scanNeverScanned(QList<EmailSarvDataModel> items,
                                                          std::function<bool()> stillWanted);
  QCoro::Task<std::shared_ptr<EmailSarvModel>> addEmailOnce(QString email);
  QCoro::Task<std::shared_ptr<EmailSarvModel>> addEmailWithRetry(QString email);
  QCoro::Task<> scanDefaultEmail();
  void enableMonitoringIfNeed(const QList<EmailSarvDataModel>& items);
  nlohmann::ordered_json totalAnalytics() const;
  void setLoadState(SarvLoadState state);

  std::shared_ptr<SarvApi> api_;
  AccountRepository& accountRepository_;
  std::shared_ptr<SarvModelsCollection> collection_;
  bool hasDangerousBreaches_ = false;
  quint64 statusGeneration_ = 0;
  SarvLoadState loadState_ = SarvLoadState::notLoaded;
};

}  // namespace kestrix::core
