#pragma once

#include <QStringList>
#include <memory>

#include <qcoro/qcorosignal.h>

#include "kestrix_mobile/sarv/sarv_monitor.h"
#include "platform/async/completion_signal.h"
#include "shared_ui/verification/verify_email_model.h"

// The address a verification page checks in the screens' tests: every code is right.
class FakeVerifyModel : public kestrix::shared_ui::VerifyEmailModel {
  Q_OBJECT

 public:
  QString email() const override { return QStringLiteral("a@example.com"); }
  QCoro::Task<bool> verifyCode(QString) override { co_return true; }
  QCoro::Task<> sendCodeToEmail() override { co_return; }
  bool canResendCode() const override { return true; }
};

// A breach monitor for the screens' tests: addresses and counts as the test sets them, every
// call recorded by name ("sendCode:<id>", "scan", "fix:<keys>", ...). An added address is
// monitored at once, verified and without breaches, under its address as its id; the service
// scanned it unless `scansAdded` is false. A scan ends at once, or when `scanHeld` completes;
// so does a fix, with `fixHeld`.
class FakeSarvMonitor : public kestrix::mobile::SarvMonitor {
  Q_OBJECT

 public:
  using SarvAddress = kestrix::mobile::SarvAddress;

  QList<SarvAddress> list;
  int verifiedBreaches = 0;
  std::shared_ptr<kestrix::platform::CompletionSignal> scanHeld;
  std::shared_ptr<kestrix::platform::CompletionSignal> fixHeld;
  QVariantList breaches;
  QVariantList fixedKeys;
  bool firstPopupShown = false;
  bool scansAdded = true;
  kestrix::core::SarvLoadState state = kestrix::core::SarvLoadState::loaded;
  QStringList calls;

  QList<SarvAddress> addresses() const override { return list; }
  kestrix::core::SarvLoadState loadState() const override { return state; }
  int foundBreachesCount() const override {
    int found = 0;
    for (const SarvAddress& address : list) found += address.foundBreachCount;
    return found;
  }
  int verifiedBreachesCount() const override { return verifiedBreaches; }
  bool hasUnverifiedEmails() const override {
    return std::any_of(list.cbegin(), list.cend(), [](const SarvAddress& a) { return a.needVerifying; });
  }
  QStringList notVerifiedEmails() const override {
    QStringList emails;
    for (const SarvAddress& address : list)
      if (address.needVerifying && emails.size() < 3) emails << address.email;
    return emails;
  }
  QCoro::Task<AddOutcome> addEmail(QString email) override {
    calls << "add:" + email;
    SarvAddress added;
    added.id = email;
    added.email = email;
    added.verified = true;
    added.scanned = scansAdded;
    list << added;
    co_return AddOutcome{added, {}};
  }
  QCoro::Task<> remove(QString id) override {
    calls << "remove:" + id;
    co_return;
  }
  std::shared_ptr<kestrix::shared_ui::VerifyEmailModel> verifyModel(const QString& id) override {
    for (const SarvAddress& address : list)
      if (address.id == id) return std::make_shared<FakeVerifyModel>();
    return nullptr;
  }
  QCoro::Task<> sendCode(QString id) override {
    calls << "sendCode:" + id;
    for (SarvAddress& address : list)
      if (address.id == id) address.codeSent = true;
    co_return;
  }
  QCoro::Task<> updateHasDangerousBreaches() override {
    calls << "updateHasDangerousBreaches";
    co_return;
  }
  QCoro::Task<QVariantList> orderedBreaches() override { co_return breaches; }
  QCoro::Task<QVariantList> fixBreaches(QVariantList keys) override {
    QStringList names;
    for (const QVariant& key : keys) names << key.toString();
    calls << "fix:" + names.join(',');
    co_await until(fixHeld);
    co_return fixedKeys;
  }
  QCoro::Task<> scan() override {
    calls << "scan";
    co_await until(scanHeld);
  }
  bool firstBreachPopupShown() const override { return firstPopupShown; }
  void setFirstBreachPopupShown() override { firstPopupShown = true; }

 private:
  // Ends when `held` has completed, at once when there is none.
  static QCoro::Task<> until(std::shared_ptr<kestrix::platform::CompletionSignal> held) {
    if (held && !held->isCompleted()) co_await qCoro(held.get(), &kestrix::platform::CompletionSignal::completed);
  }
};
