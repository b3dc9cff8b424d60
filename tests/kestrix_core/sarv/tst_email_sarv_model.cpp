#include <QSignalSpy>
#include <QTest>

#include "kestrix_core/sarv/sarv_models_collection.h"
#include "kestrix_core/sarv/sarv_samples.h"
#include "kestrix_core/sarv/sarv_storage.h"
#include "kestrix_core/sarv/sarv_world.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_email_sarv_model {

using namespace kestrix;
using core::EmailSarvModel;
using platform::test::awaitTask;

namespace {

QList<int> secondsOf(const QSignalSpy& spy) {
  QList<int> seconds;
  for (const auto& arguments : spy) seconds.append(arguments.first().toInt());
  return seconds;
}

}  // namespace

class TestEmailSarvModel : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    world_.emplace();
    openCollection();
  }
  void cleanup() {
    collection_.reset();
    storage_.reset();
    world_.reset();
  }

  void countdownRestartsAndEnds() {
    const auto model = addService(QStringLiteral("ada@example.com"));
    QVERIFY(model->canResendCode());
    QSignalSpy seconds(model.get(), &EmailSarvModel::resendSecondsChanged);
    awaitTask(model->sendCodeToEmail());
    QVERIFY(model->isCodeSent());
    QVERIFY(!model->canResendCode());
    world_->clock.advance(std::chrono::seconds(10));
    QCOMPARE(seconds.size(), 11);  // 60 at once, then 59 down to 50

    // A second request restarts at 60; the first timer ticks no more. A listener reading the
    // permission on each value finds the countdown running above 0 and over at 0.
    awaitTask(model->sendCodeToEmail());
    QSignalSpy late(model.get(), &EmailSarvModel::resendSecondsChanged);
    QList<bool> canResendOnEachValue;
    const QMetaObject::Connection reading = connect(model.get(), &EmailSarvModel::resendSecondsChanged, this,
                                                    [&](int) { canResendOnEachValue << model->canResendCode(); });
    world_->clock.advance(std::chrono::seconds(60));
    disconnect(reading);
    QCOMPARE(secondsOf(late).first(), 59);  // subscribed after the request: 60 is missed
    QCOMPARE(secondsOf(late).last(), 0);
    QCOMPARE(late.size(), 60);
    QCOMPARE(canResendOnEachValue, QList<bool>(59, false) << true);
    QVERIFY(model->canResendCode());
    world_->clock.advance(std::chrono::seconds(5));
    QCOMPARE(late.size(), 60);
    QCOMPARE(world_->clock.pendingTimers(), 0);
  }

  void aFailedRequestStillCountsDown() {
    const auto model = addService(QStringLiteral("ada@example.com"));
    world_->service.answerNext("POST", QStringLiteral("/v1/sarv/scan-item/si-1/verification-code"),
                               {{.status = 500}});
    awaitTask(model->sendCodeToEmail());
    QVERIFY(!model->isCodeSent());
    QVERIFY(model->timerInProgress());
    QCOMPARE(world_->reports(), QStringList{"sarv sendVerificationCode error"});
  }

  void verificationIsStored_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("box written") << false;
    QTest::newRow("full disk") << true;
  }

  // Verification is a property of the stored item: it survives a restart, and a wrong code
  // changes nothing. On a full disk a verified code counts all the same and the failed write
  // is reported.
  void verificationIsStored() {
    QFETCH(bool, fullDisk);
    auto model = addService(QStringLiteral("ada@example.com"));
    QVERIFY(model->needVerifying());
    awaitTask(model->sendCodeToEmail());
    QVERIFY(!awaitTask(model->verifyCode(QStringLiteral("nope"))));
    QVERIFY(model->needVerifying());
    std::optional<testing::FileSizeLimit> full;
    if (fullDisk) full.emplace(1);
    QVERIFY(awaitTask(model->verifyCode(*world_->service.pendingCode(QStringLiteral("si-1")))));
    full.reset();
    QVERIFY(!model->needVerifying());
    QCOMPARE(world_->crashes->events().size(), fullDisk ? 1 : 0);
    if (fullDisk) return;
    QCOMPARE(awaitTask(model->getBreaches()).size(), 4);

    model.reset();
    collection_.reset();
    storage_.reset();
    world_->store.closeAll();
    openCollection();
    collection_->loadStored();
    QCOMPARE(collection_->models().size(), 1);
    QVERIFY(collection_->models().first()->isVerified());
    QVERIFY(!collection_->models().first()->needVerifying());
  }

  void anItemAddedTwiceIsListedAndStoredOnce() {
    const core::EmailSarvDataModel item = sarv_samples::scanItem();
    const auto first = awaitTask(collection_->addModel(item));
    core::EmailSarvDataModel rescanned = item;
    rescanned.fixedBreachCount = 4;
    const auto second = awaitTask(collection_->addModel(rescanned));
    QVERIFY(second);
    QCOMPARE(collection_->models().size(), 1);
    QCOMPARE(storage_->getEmailModels().size(), 1);
    QCOMPARE(first->getFoundBreachCount(), 0);  // the fresh scan replaced the record
  }

  // A reload under a screen: the list is emptied before the box, and a model the screen
  // still holds answers from its last-read item.
  void aReloadKeepsHeldModelsUsable() {
    const auto held = awaitTask(collection_->addModel(sarv_samples::scanItem()));
    QCOMPARE(held->getFoundBreachCount(), 3);
    QList<int> listSizes;
    QList<int> boxSizes;
    connect(collection_.get(), &core::SarvModelsCollection::listChanged, this, [&] {
      listSizes.append(int(collection_->models().size()));
      boxSizes.append(int(storage_->getEmailModels().size()));
    });
    awaitTask(collection_->reInit({sarv_samples::scanItem(QStringLiteral("item-2"))}));
    QCOMPARE(listSizes, (QList<int>{0, 1}));
    QCOMPARE(boxSizes.first(), 1);  // the list went first
    QCOMPARE(collection_->models().first()->id(), QStringLiteral("item-2"));
    QCOMPARE(held->email(), QStringLiteral("ada@example.com"));
    QCOMPARE(held->getFoundBreachCount(), 3);
  }

  void storageReadsAndFailures() {
    QCOMPARE(platform::test::thrownMessage([this] { storage_->getLocalState(QStringLiteral("gone")); }),
             QStringLiteral("Failed get EmailSarvLocalDataModel by id gone"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(storage_->setIsVerified(QStringLiteral("gone"))));
    QVERIFY(awaitTask(storage_->addItem(sarv_samples::scanItem())));
    QVERIFY(!awaitTask(storage_->addItem(sarv_samples::scanItem())));  // the same item: nothing written
    awaitTask(storage_->deleteItem(QStringLiteral("not-there")));
    QVERIFY(world_->crashes->events().isEmpty());
  }

 private:
  void openCollection() {
    storage_ = std::make_shared<core::SarvStorage>(awaitTask(
        world_->store.openBox<core::EmailSarvDataModel>(QString::fromLatin1(core::SarvStorage::kBoxName))));
    collection_ = std::make_shared<core::SarvModelsCollection>(storage_, world_->api, world_->clock);
  }

  // Adds the address at the service, scans it and lists its model.
  std::shared_ptr<EmailSarvModel> addService(const QString& email) {
    const auto added = awaitTask(world_->api->addScanItem(email));
    return awaitTask(collection_->addModel(awaitTask(world_->api->scanScanItem(added.id))));
  }

  std::optional<SarvWorld> world_;
  std::shared_ptr<core::SarvStorage> storage_;
  std::shared_ptr<core::SarvModelsCollection> collection_;
};

KESTRIX_CORE_TEST(TestEmailSarvModel)

}  // namespace tst_email_sarv_model

#include "tst_email_sarv_model.moc"
