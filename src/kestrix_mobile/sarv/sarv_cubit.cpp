/*
 * Holds the found-breach count and the first-breach popup flag as persisted state, seeded from the
 * repository and refreshed on each of its score reports. It also turns repository facts into the
 * navigation decisions of sarv_page_choice.h and the e-mail list's route arguments for QML.
 */
#include "kestrix_mobile/sarv/sarv_cubit.h"

#include <algorithm>

#include "kestrix_core/sarv/sarv_repo.h"
#include "kestrix_mobile/sarv/sarv_page_choice.h"

namespace kestrix::mobile {

// The seed state takes the repository's current count with the popup not yet shown; the base gets
// kStorageName and the optional store.
SarvCubit::SarvCubit(core::SarvRepo& repo, platform::SnapshotStore* store, QObject* parent)
    : Base(QString::fromLatin1(kStorageName), SarvState{repo.getFoundBreachesCount(), false}, store, parent),
      repo_(repo) {
  // The reported score is ignored; each report re-reads the count, and a closed holder emits
  // nothing.
  repo_.listenScore(this, [this](double) {
    if (!isClosed()) emitState(state().copyWith(repo_.getFoundBreachesCount()));
  });
}

// std::nullopt leaves the count as it is and only sets the popup flag.
void SarvCubit::setFirstBreachPopupShown() { emitState(state().copyWith(std::nullopt, true)); }

QStringList SarvCubit::getNotVerifiedEmails() const {
  QStringList emails;
  for (const auto& model : repo_.getEmailModels()) {
    // Checked before appending, so the loop stops as soon as three addresses are collected and
    // later models are not read.
    if (emails.size() == kNotVerifiedEmailsShown) break;
    if (model->needVerifying()) emails.append(model->email());
  }
  return emails;
}

// The repository's verified count is narrowed to int for the shared decision.
SarvDestination SarvCubit::entryDestination(bool scanDue, bool scanFinished) const {
  return mobile::entryDestination(scanDue, scanFinished, int(repo_.getVerifiedBreachesCount()),
                                  repo_.hasUnverifiedEmails());
}

SarvDestination SarvCubit::emailDestination(const core::EmailSarvModel& model) {
  return addressDestination(model.isVerified(), model.hasBreaches(), model.isScanned());
}

// A null model answers none, the value 0.
int SarvCubit::emailDestinationValue(core::EmailSarvModel* model) const {
  return int(model ? emailDestination(*model) : SarvDestination::none);
}

// A null model never triggers a request.
bool SarvCubit::needsCodeRequest(core::EmailSarvModel* model) const { return model && !model->isCodeSent(); }

QVariantMap SarvCubit::emailsListArguments() const {
  const auto& models = repo_.getEmailModels();
  // Counts every model, not only the first three that getNotVerifiedEmails names.
  const auto needVerifying =
      std::count_if(models.begin(), models.end(), [](const auto& model) { return model->needVerifying(); });
  return {{QStringLiteral("emailsCount"), int(models.size())},
          {QStringLiteral("needVerifyingEmailsCount"), int(needVerifying)}};
}

}  // namespace kestrix::mobile
