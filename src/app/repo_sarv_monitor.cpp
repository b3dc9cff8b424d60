/*
 * Adapts the breach repository and its state holder to the monitor interface, with reads going
 * straight to one or the other. Both the repository's score listener and the holder's stateChanged
 * signal re-emit changed. Breaches reach the screens as variant maps carrying a key from keyOf.
 * orderedBreaches() remembers each loaded pair under that key in loaded_, and fixBreaches() turns
 * the keys the screen sends back into those pairs. So only breaches from a list loaded earlier can
 * be fixed.
 */
#include "app/repo_sarv_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "kestrix_core/sarv/email_sarv_model.h"
#include "kestrix_core/sarv/sarv_api/sarv_ui_exception.h"
#include "kestrix_core/sarv/sarv_repo.h"
#include "kestrix_mobile/sarv/sarv_cubit.h"

namespace kestrix::app {
namespace {

// For a record with id "a1" and a breach with id "b7", the key is "a1/b7".
QString keyOf(const core::BreachModel& pair) { return pair.model->id() + QLatin1Char('/') + pair.breach.id; }

mobile::SarvAddress addressOf(const core::EmailSarvModel& model, const std::optional<QString>& accountEmail) {
  mobile::SarvAddress address;
  address.id = model.id();
  address.email = model.email();
  address.verified = model.isVerified();
  address.hasBreaches = model.hasBreaches();
  address.needVerifying = model.needVerifying();
  address.scanned = model.isScanned();
  address.codeSent = model.isCodeSent();
  // An absent account e-mail compares unequal to every address, so in that case no address is
  // marked as the account's.
  address.accountAddress = accountEmail == model.email();
  address.allBreachCount = int(model.getAllBreachCount());
  address.foundBreachCount = int(model.getFoundBreachCount());
  address.types = model.getDataModel().types;
  return address;
}

// The card's map: the record's fields under their wire names, its masked card and its key.
QVariantMap cardOf(const core::BreachModel& pair) {
  // Goes through the breach's JSON text to reach a QVariantMap; the two keys inserted next
  // overwrite any field with the same name.
  QVariantMap card =
      QJsonDocument::fromJson(QByteArray::fromStdString(pair.breach.toJson().dump())).object().toVariantMap();
  card.insert(QStringLiteral("masked_card"), pair.breach.getCreditCard());
  card.insert(QStringLiteral("key"), keyOf(pair));
  return card;
}

}  // namespace

RepoSarvMonitor::RepoSarvMonitor(core::SarvRepo& repo, mobile::SarvCubit& cubit, QObject* parent)
    : mobile::SarvMonitor(parent), repo_(repo), cubit_(cubit) {
  // Both sources re-emit the same changed signal, so screens reread every property on either one.
  repo_.listenScore(this, [this](double) { emit changed(); });
  connect(&cubit_, &mobile::SarvCubit::stateChanged, this, &mobile::SarvMonitor::changed);
}

QList<mobile::SarvAddress> RepoSarvMonitor::addresses() const {
  QList<mobile::SarvAddress> list;
  const std::optional<QString> accountEmail = repo_.accountEmail();
  // A failure while converting one record skips only that record; the rest of the list is still
  // returned.
  for (const auto& model : repo_.getEmailModels()) {
    try {
      list.append(addressOf(*model, accountEmail));
    } catch (const std::exception&) {
      // The record went away under a reload: the address is no longer monitored.
    }
  }
  return list;
}

core::SarvLoadState RepoSarvMonitor::loadState() const { return repo_.loadState(); }

int RepoSarvMonitor::foundBreachesCount() const { return int(repo_.getFoundBreachesCount()); }

int RepoSarvMonitor::verifiedBreachesCount() const { return int(repo_.getVerifiedBreachesCount()); }

bool RepoSarvMonitor::hasUnverifiedEmails() const { return repo_.hasUnverifiedEmails(); }

QStringList RepoSarvMonitor::notVerifiedEmails() const { return cubit_.getNotVerifiedEmails(); }

QCoro::Task<mobile::SarvMonitor::AddOutcome> RepoSarvMonitor::addEmail(QString email) {
  AddOutcome outcome;
  try {
    const std::shared_ptr<core::EmailSarvModel> model = co_await repo_.addEmail(std::move(email));
    // A null model leaves added empty. Only a SarvUIException becomes a refusal, with its message;
    // any other exception propagates out of this coroutine.
    if (model) outcome.added = addressOf(*model, repo_.accountEmail());
  } catch (const core::SarvUIException& refusal) {
    outcome.refusal = QString::fromUtf8(refusal.what());
  }
  co_return outcome;
}

QCoro::Task<> RepoSarvMonitor::remove(QString id) {
  // An id that matches no record does nothing.
  if (auto model = modelOf(id)) co_await repo_.remove(std::move(model));
}

std::shared_ptr<core::EmailSarvModel> RepoSarvMonitor::modelOf(const QString& id) const {
  // A linear search over the repository's current records, in which the first match wins.
  for (const auto& model : repo_.getEmailModels())
    if (model->id() == id) return model;
  return nullptr;
}

std::shared_ptr<shared_ui::VerifyEmailModel> RepoSarvMonitor::verifyModel(const QString& id) { return modelOf(id); }

QCoro::Task<> RepoSarvMonitor::sendCode(QString id) {
  if (auto model = modelOf(id)) co_await model->sendCodeToEmail();
}

QCoro::Task<> RepoSarvMonitor::updateHasDangerousBreaches() { co_await repo_.updateHasDangerousBreaches(); }

QCoro::Task<QVariantList> RepoSarvMonitor::orderedBreaches() {
  const QList<core::BreachModel> pairs = co_await repo_.getOrderedBreachModels();
  QVariantList cards;
  for (const core::BreachModel& pair : pairs) {
    // Entries accumulate over calls and are overwritten when a key repeats; nothing shown here
    // clears them.
    loaded_.insert(keyOf(pair), pair);
    cards.append(cardOf(pair));
  }
  co_return cards;
}

QCoro::Task<QVariantList> RepoSarvMonitor::fixBreaches(QVariantList keys) {
  QList<core::BreachModel> pairs;
  // Keys that no earlier orderedBreaches() call loaded are dropped without notice.
  for (const QVariant& key : keys)
    if (loaded_.contains(key.toString())) pairs.append(loaded_.value(key.toString()));
  const QList<core::BreachModel> fixed = co_await repo_.fixBreaches(std::move(pairs));
  QVariantList fixedKeys;
  // Answers the keys of the pairs the repository reports as fixed, which may be fewer than were
  // asked for.
  for (const core::BreachModel& pair : fixed) fixedKeys.append(keyOf(pair));
  co_return fixedKeys;
}

QCoro::Task<> RepoSarvMonitor::scan() { co_await repo_.scan(); }

bool RepoSarvMonitor::firstBreachPopupShown() const { return cubit_.firstBreachPopupShown(); }

void RepoSarvMonitor::setFirstBreachPopupShown() { cubit_.setFirstBreachPopupShown(); }

}  // namespace kestrix::app
