/*
 * Checks SarvCubit over a SarvRepoWorld: its state saved to and restored from a snapshot store
 * under "SarvCubit", the found count following the repository, the unverified addresses it lists,
 * and the page it picks on entry and for one address. init rebuilds the world for each test, with
 * no account info and unauthenticated. Each test seeds the repository, then builds a cubit over it
 * and an in-memory store.
 */
#include <QTest>

#include "kestrix_core/sarv/sarv_repo_world.h"
#include "kestrix_core/sarv/sarv_samples.h"
#include "kestrix_mobile/sarv/sarv_cubit.h"
#include "platform/async/detach.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"

namespace tst_sarv_cubit {

using namespace kestrix;
using core::AuthStatus;
using core::EmailSarvDataModel;
using mobile::SarvCubit;
using mobile::SarvDestination;
using platform::test::awaitTask;

namespace {

// A stored scan item with `found` unfixed breaches.
EmailSarvDataModel item(const QString& id, qint64 found, bool verified) {
  // Starts from a sample item and overrides the counts, so found equals breachCount with none
  // fixed.
  EmailSarvDataModel item = sarv_samples::scanItem(id, id + QStringLiteral("@example.com"));
  item.breachCount = found;
  item.fixedBreachCount = 0;
  item.isVerified = verified;
  return item;
}

}  // namespace

class TestSarvCubit : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    world_.emplace();
    world_->account.accountInfo.reset();
    world_->start(AuthStatus::unauthenticated);
  }
  void cleanup() { world_.reset(); }

  // Persisted under "SarvCubit": restored at creation, written on every change; the popup
  // flag survives a restart.
  void snapshotRoundTrips() {
    platform::InMemorySnapshotStore store;
    {
      SarvCubit cubit(*world_->repo, &store);
      // An empty store gives the initial state: count 0, popup not shown.
      QCOMPARE(cubit.state(), (mobile::SarvState{0, false}));
      cubit.setFirstBreachPopupShown();
    }
    // The cubit lives in its own block, so the stored text is read after it is gone. The keys
    // appear in this order.
    QCOMPARE(*store.read(QStringLiteral("SarvCubit")),
             QStringLiteral(R"({"breachesCount":0,"firstBreachPopupShown":true})"));
    SarvCubit restarted(*world_->repo, &store);
    QVERIFY(restarted.firstBreachPopupShown());
  }

  void unreadableSnapshotsKeepTheInitialState_data() {
    QTest::addColumn<QString>("snapshot");
    QTest::newRow("not JSON") << "{";
    QTest::newRow("count missing") << R"({"firstBreachPopupShown":true})";
    QTest::newRow("count with a fraction") << R"({"breachesCount":1.5,"firstBreachPopupShown":true})";
    QTest::newRow("flag as text") << R"({"breachesCount":2,"firstBreachPopupShown":"yes"})";
  }

  // Every unreadable snapshot leaves the initial state and yields one detached failure, "snapshot
  // restore of SarvCubit". The handler is cleared right after construction so later code uses the
  // default.
  void unreadableSnapshotsKeepTheInitialState() {
    QFETCH(QString, snapshot);
    platform::InMemorySnapshotStore store;
    awaitTask(store.write(QStringLiteral("SarvCubit"), snapshot));
    QStringList failures;
    kestrix::setDetachedFailureHandler([&failures](std::exception_ptr, const QString& what) { failures.append(what); });
    SarvCubit cubit(*world_->repo, &store);
    kestrix::setDetachedFailureHandler({});
    QCOMPARE(cubit.state(), (mobile::SarvState{0, false}));
    QCOMPARE(failures, QStringList{"snapshot restore of SarvCubit"});
  }

  // Every score report of the repository sets the found count.
  void followsTheRepository() {
    platform::InMemorySnapshotStore store;
    SarvCubit cubit(*world_->repo, &store);
    awaitTask(world_->repo->addEmail(QStringLiteral("ada@example.com")));
    // The added address leads to 4 found breaches through the world's repository. The count is
    // polled because it arrives later.
    QTRY_COMPARE(cubit.breachesCount(), qint64(4));
  }

  // Of six items, the unverified ones with at least one breach are a, d, e and f. b is unverified
  // but clean, so it is skipped. The first three give the list and all four give
  // needVerifyingEmailsCount; emailsCount counts all six.
  void notVerifiedEmailsAreTheFirstThree() {
    awaitTask(world_->repo->init({item("a", 1, false), item("b", 0, false), item("c", 2, true), item("d", 1, false),
                                  item("e", 1, false), item("f", 1, false)}));
    platform::InMemorySnapshotStore store;
    SarvCubit cubit(*world_->repo, &store);
    QCOMPARE(cubit.getNotVerifiedEmails(),
             (QStringList{"a@example.com", "d@example.com", "e@example.com"}));
    QCOMPARE(cubit.emailsListArguments(),
             (QVariantMap{{"emailsCount", 6}, {"needVerifyingEmailsCount", 4}}));
  }

  // A finished due scan or verified breaches lead to the breaches list, and a stopped scan leads
  // nowhere. An unverified address with breaches leads to verification; otherwise, including an
  // empty repository, the entry is the scan list.
  void entryDestinations_data() {
    QTest::addColumn<QList<EmailSarvDataModel>>("items");
    QTest::addColumn<bool>("scanDue");
    QTest::addColumn<bool>("scanFinished");
    QTest::addColumn<SarvDestination>("destination");
    QTest::newRow("nothing monitored, no scan due") << QList<EmailSarvDataModel>() << false << false
                                                    << SarvDestination::emailsListScan;
    QTest::newRow("verified breaches") << QList{item("a", 2, true)} << false << false << SarvDestination::breachesList;
    QTest::newRow("scan ran to its end") << QList{item("a", 2, true)} << true << true << SarvDestination::breachesList;
    QTest::newRow("scan stopped") << QList{item("a", 2, true)} << true << false << SarvDestination::none;
    QTest::newRow("an address to verify") << QList{item("a", 0, true), item("b", 1, false)} << false << false
                                          << SarvDestination::emailsListVerify;
    QTest::newRow("all clean") << QList{item("a", 0, false)} << false << false << SarvDestination::emailsListScan;
  }

  void entryDestinations() {
    QFETCH(QList<EmailSarvDataModel>, items);
    QFETCH(bool, scanDue);
    QFETCH(bool, scanFinished);
    QFETCH(SarvDestination, destination);
    awaitTask(world_->repo->init(items));
    platform::InMemorySnapshotStore store;
    SarvCubit cubit(*world_->repo, &store);
    QCOMPARE(cubit.entryDestination(scanDue, scanFinished), destination);
  }

  // Opening one address: verified enters the monitor, with breaches to verification (a code
  // is requested on the first visit and later only after a failed request), else safe.
  void emailDestinations() {
    awaitTask(world_->repo->init({item("verified", 0, true), item("breached", 2, false), item("clean", 0, false)}));
    platform::InMemorySnapshotStore store;
    SarvCubit cubit(*world_->repo, &store);
    const auto& models = world_->repo->getEmailModels();
    // Verified leads to monitorEntry, unverified with breaches to verifyPage, and unverified clean
    // to safeEmailPage.
    QCOMPARE(SarvCubit::emailDestination(*models[0]), SarvDestination::monitorEntry);
    QCOMPARE(SarvCubit::emailDestination(*models[1]), SarvDestination::verifyPage);
    QCOMPARE(SarvCubit::emailDestination(*models[2]), SarvDestination::safeEmailPage);

    // A code is needed on the first visit; a 200 answer clears the need and a 500 answer restores
    // it.
    QVERIFY(cubit.needsCodeRequest(models[1].get()));
    world_->service.answerNext("POST", QStringLiteral("/v1/sarv/scan-item/breached/verification-code"),
                               {{.status = 200}});
    awaitTask(models[1]->sendCodeToEmail());
    QVERIFY(!cubit.needsCodeRequest(models[1].get()));
    world_->service.answerNext("POST", QStringLiteral("/v1/sarv/scan-item/breached/verification-code"),
                               {{.status = 500}});
    awaitTask(models[1]->sendCodeToEmail());
    QVERIFY(cubit.needsCodeRequest(models[1].get()));
  }

 private:
  // Optional, so init can rebuild the world for every test and cleanup can drop it.
  std::optional<SarvRepoWorld> world_;
};

KESTRIX_CORE_TEST(TestSarvCubit)

}  // namespace tst_sarv_cubit

#include "tst_sarv_cubit.moc"
