#pragma once

#include <QHash>
#include <QPointer>

#include "kestrix_core/sarv/breach_model.h"
#include "kestrix_mobile/sarv/sarv_monitor.h"

namespace kestrix::core {
class SarvRepo;
}

namespace kestrix::mobile {
class SarvCubit;
}

namespace kestrix::app {

// The breach monitor as its screens see it, over the repository and its state holder. A
// breach's card key is its scan item's identifier and its own, so fixing finds the pair
// the list was loaded with.
class RepoSarvMonitor : public mobile::SarvMonitor {
  Q_OBJECT

 public:
  RepoSarvMonitor(core::SarvRepo& repo, mobile::SarvCubit& cubit, QObject* parent = nullptr);

  QList<mobile::SarvAddress> addresses() const override;
  core::SarvLoadState loadState() const override;
  int foundBreachesCount() const override;
  int verifiedBreachesCount() const override;
  bool hasUnverifiedEmails() const override;
  QStringList notVerifiedEmails() const override;
  QCoro::Task<AddOutcome> addEmail(QString email) override;
  QCoro::Task<> remove(QString id) override;
  std::shared_ptr<shared_ui::VerifyEmailModel> verifyModel(const QString& id) override;
  QCoro::Task<> sendCode(QString id) override;
  QCoro::Task<> updateHasDangerousBreaches() override;
  QCoro::Task<QVariantList> orderedBreaches() override;
  QCoro::Task<QVariantList> fixBreaches(QVariantList keys) override;
  QCoro::Task<> scan() override;
  bool firstBreachPopupShown() const override;
  void setFirstBreachPopupShown() override;

 private:
  std::shared_ptr<core::EmailSarvModel> modelOf(const QString& id) const;

  core::SarvRepo& repo_;
  mobile::SarvCubit& cubit_;
  QHash<QString, core::BreachModel> loaded_;
};

}  // namespace kestrix::app
