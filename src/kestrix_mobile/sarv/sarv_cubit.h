#pragma once

#include <QStringList>
#include <QVariantMap>

#include "kestrix_mobile/sarv/sarv_destination.h"
#include "kestrix_mobile/sarv/sarv_state.h"
#include "platform/state/hydrated.h"

namespace kestrix::core {
class EmailSarvModel;
class SarvRepo;
}  // namespace kestrix::core

namespace kestrix::mobile {

// The breach monitor's persisted state holder ("SarvCubit"): the found breaches (for the
// tile and the screens), following every score report of the repository, and whether the
// first-breach popup was shown (once per installation). It also answers the monitor's
// navigation decisions (sarv_page_choice.h) over the repository's addresses.
class SarvCubit : public platform::HydratedCubit<SarvState> {
  Q_OBJECT
  Q_PROPERTY(qint64 breachesCount READ breachesCount NOTIFY stateChanged)
  Q_PROPERTY(bool firstBreachPopupShown READ firstBreachPopupShown NOTIFY stateChanged)

 public:
  using Base = platform::HydratedCubit<SarvState>;
  static constexpr auto kStorageName = "SarvCubit";
  // The verification popup names at most this many addresses.
  static constexpr int kNotVerifiedEmailsShown = 3;

  explicit SarvCubit(core::SarvRepo& repo, platform::SnapshotStore* store = nullptr, QObject* parent = nullptr);

  qint64 breachesCount() const { return state().breachesCount; }
  bool firstBreachPopupShown() const { return state().firstBreachPopupShown; }

  Q_INVOKABLE void setFirstBreachPopupShown();
  // The addresses that need verifying, in list order, at most kNotVerifiedEmailsShown.
  Q_INVOKABLE QStringList getNotVerifiedEmails() const;

  // Entering the monitor, once the tutorial is done (sarv_page_choice.h's entryDestination
  // over the repository's addresses).
  SarvDestination entryDestination(bool scanDue, bool scanFinished) const;
  Q_INVOKABLE int entryDestinationValue(bool scanDue, bool scanFinished) const {
    return int(entryDestination(scanDue, scanFinished));
  }
  // Opening one address (sarv_page_choice.h's addressDestination).
  static SarvDestination emailDestination(const core::EmailSarvModel& model);
  Q_INVOKABLE int emailDestinationValue(core::EmailSarvModel* model) const;
  // On the way to the verification page: a code is requested unless the model's last
  // request succeeded.
  Q_INVOKABLE bool needsCodeRequest(core::EmailSarvModel* model) const;
  // The route arguments of the e-mail list: {"emailsCount", "needVerifyingEmailsCount"}.
  Q_INVOKABLE QVariantMap emailsListArguments() const;

 private:
  core::SarvRepo& repo_;
};

}  // namespace kestrix::mobile
