#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/sarv_load_state.h"
#include "kestrix_mobile/sarv/sarv_address.h"

namespace kestrix::shared_ui {
class VerifyEmailModel;
}

namespace kestrix::mobile {

// What the breach monitor's screens ask of the monitor (its repository, address models and
// state holder), in the screens' terms: addresses by identifier, breaches as maps of the
// record's fields (wire names) with "key" (the card's identity) and "masked_card". The App
// implements it over the core's repository; tests over a fake. `changed` is every score
// report of the repository (also each change of its load state) and every state of the
// state holder.
class SarvMonitor : public QObject {
  Q_OBJECT

 public:
  // The outcome of adding an address: the added address, or the service's refusal text
  // ("Email is not valid"), or neither when adding failed (the monitor reported it).
  struct AddOutcome {
    std::optional<SarvAddress> added;
    QString refusal;
  };

  using QObject::QObject;

  virtual QList<SarvAddress> addresses() const = 0;
  // Whether the addresses are the service's for the account signed in now.
  virtual core::SarvLoadState loadState() const = 0;
  virtual int foundBreachesCount() const = 0;
  virtual int verifiedBreachesCount() const = 0;
  virtual bool hasUnverifiedEmails() const = 0;
  // The addresses that need verifying, at most the first 3.
  virtual QStringList notVerifiedEmails() const = 0;

  virtual QCoro::Task<AddOutcome> addEmail(QString email) = 0;
  virtual QCoro::Task<> remove(QString id) = 0;
  // The address as the kit's verification page checks it; null when it is no longer monitored.
  virtual std::shared_ptr<shared_ui::VerifyEmailModel> verifyModel(const QString& id) = 0;
  virtual QCoro::Task<> sendCode(QString id) = 0;
  virtual QCoro::Task<> updateHasDangerousBreaches() = 0;

  virtual QCoro::Task<QVariantList> orderedBreaches() = 0;
  // Marks the breaches of `keys` fixed; answers the keys the service marked.
  virtual QCoro::Task<QVariantList> fixBreaches(QVariantList keys) = 0;
  virtual QCoro::Task<> scan() = 0;

  virtual bool firstBreachPopupShown() const = 0;
  virtual void setFirstBreachPopupShown() = 0;

 signals:
  void changed();
};

}  // namespace kestrix::mobile
