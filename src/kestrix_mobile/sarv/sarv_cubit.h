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
// first-breach popup was shown (once per installation). It also makes the monitor's
// navigation decisions, which the navigation functions carry out with their pages.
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

  // Entering the monitor, once the tutorial is done: `scanDue` when a scan animation was
  // due (and shown), `scanFinished` whether it ran to its end. A stopped animation opens
  // nothing; verified breaches open the breach list; otherwise the e-mail list, to verify
  // when an address needs it, else to scan.
  SarvDestination entryDestination(bool scanDue, bool scanFinished) const;
  Q_INVOKABLE int entryDestinationValue(bool scanDue, bool scanFinished) const {
    return int(entryDestination(scanDue, scanFinished));
  }
  // Opening one address: a verified one enters the monitor, one with breaches goes to
  // verification, any other to the safe-address page.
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
