/*
 * Tests BaseDashboardRepo through FakeFeatureRepo, driven by a FakeClock and by a RecordStore that
 * is rebuilt on a new temporary directory for each test slot. A scan writes the last scan date
 * into a shared box under a per-feature key. It then announces the score at once through the event
 * loop, and again when a timer of kRescanScoreDelay on the fake clock fires. Tests move the clock
 * by hand and pump events to check when those announcements arrive. They also check a failed
 * write, the timer's lifetime and the chat-info shape.
 */
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/common/shared_login_catcher_repo.h"
#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/common/task_failure.h"
#include "platform/async/fake_clock.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_base_dashboard_repo {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// Every repository in these tests writes into this one box, which openBox also reads.
constexpr auto kBoxName = "repos_settings_key";

}  // namespace

class TestBaseDashboardRepo : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each slot. The store is built on clock_, so the scan dates it records come from
  // the fake clock.
  void init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    store_.emplace(clock_);
    store_->init(dir_->path());
    store_->registerAdapter(std::make_shared<BaseDashboardSettingsAdapter>());
  }

  // The store is destroyed here, before the next init replaces dir_ and deletes the old directory
  // under it.
  void cleanup() { store_.reset(); }

  void neverScannedFeatureHasNoDate() {
    FakeFeatureRepo repo(FeatureType::sarv, openBox(), clock_);
    QCOMPARE(repo.getLastScanDate(), std::nullopt);
    // Building a repository writes nothing; only a scan adds a record.
    QVERIFY(openBox().isEmpty());
  }

  // The dashboard row expects the box key "__", while the other rows expect the feature's display
  // title.
  void scanRecordsTheDateAndAnnouncesTheScoreTwice_data() {
    QTest::addColumn<FeatureType>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("dashboard") << FeatureType::dashboard << "__";
    QTest::newRow("hidden-app scan") << FeatureType::spywareScan << "Hidden App Scan";
    QTest::newRow("anti-theft alarm") << FeatureType::theftAlarm << "Anti-theft Alarm";
  }

  void scanRecordsTheDateAndAnnouncesTheScoreTwice() {
    QFETCH(FeatureType, type);
    QFETCH(QString, key);
    FakeFeatureRepo repo(type, openBox(), clock_);
    QList<double> scores;
    QObject listener;
    repo.listenScore(&listener, [&](double score) { scores.append(score); });
    // The fake clock does not move during the scan, so the stored date equals the time read before
    // it.
    const QDateTime scannedAt = clock_.now();

    QCOMPARE(taskFailure(repo.scan()), std::exception_ptr());
    QCOMPARE(repo.getLastScanDate(), std::optional(scannedAt));
    QCOMPARE(openBox().keys(), QList<BoxKey>{key});
    // Delivery is queued, so QTRY pumps events until the first score arrives.
    QTRY_COMPARE(scores, QList<double>{40.0});

    repo.score = 70.0;
    // At 1ms short of the delay the second announcement must not have fired. The next 1ms reaches
    // the deadline, and the value announced is the score read then (70), not the one at scan time.
    clock_.advance(BaseDashboardRepo::kRescanScoreDelay - 1ms);
    QCoreApplication::processEvents();
    QCOMPARE(scores.size(), 1);
    clock_.advance(1ms);
    QTRY_COMPARE(scores, (QList<double>{40.0, 70.0}));

    // The date survives the store being closed and opened again.
    store_->closeAll();
    // After closeAll the box is reopened from disk. value_or turns a missing record into a default
    // one, whose absent date fails the comparison.
    QCOMPARE(openBox().get(key).value_or(BaseDashboardSettings{}).lastScanDate, std::optional(scannedAt));
  }

  void everyScanStartsItsOwnTimer() {
    FakeFeatureRepo repo(FeatureType::deviceCheck, openBox(), clock_);
    QList<double> scores;
    QObject listener;
    repo.listenScore(&listener, [&](double score) { scores.append(score); });

    // Each scan adds one immediate score and one timer.
    QCoro::waitFor(repo.scan());
    clock_.advance(1h);
    QCoro::waitFor(repo.scan());
    QCOMPARE(repo.getLastScanDate(), std::optional(clock_.now()));
    // The clock has moved 1h plus the delay in total, which covers both timers' deadlines. Four
    // scores therefore means the second scan did not cancel the first timer.
    clock_.advance(BaseDashboardRepo::kRescanScoreDelay);
    QTRY_COMPARE(scores.size(), 4);
  }

  void failedWriteEndsTheScan() {
    // Without its adapter the store cannot encode the record: the write fails.
    RecordStore bareStore(clock_);
    // A separate subdirectory keeps this store's files apart from store_.
    bareStore.init(dir_->filePath("bare"));
    FakeFeatureRepo repo(FeatureType::sarv, openBoxNow<BaseDashboardSettings>(bareStore, kBoxName), clock_);
    QList<double> scores;
    QObject listener;
    repo.listenScore(&listener, [&](double score) { scores.append(score); });

    const std::exception_ptr failure = taskFailure(repo.scan());
    QVERIFY_THROWS_EXCEPTION(StorageError, std::rethrow_exception(failure));
    // No timer is pending, so the delayed announcement is only scheduled after a successful write.
    QCOMPARE(clock_.pendingTimers(), 0);
    QCoreApplication::processEvents();
    // Pumping events delivers nothing, so the immediate announcement is skipped as well.
    QVERIFY(scores.isEmpty());
    QCOMPARE(repo.getLastScanDate(), std::nullopt);
  }

  void timerDiesWithTheRepository() {
    auto repo = std::make_unique<FakeFeatureRepo>(FeatureType::adBlocker, openBox(), clock_);
    QCoro::waitFor(repo->scan());
    QCOMPARE(clock_.pendingTimers(), 1);
    repo.reset();
    // Destroying the repository removes its timer. Advancing afterwards checks that nothing fires
    // into the destroyed object.
    QCOMPARE(clock_.pendingTimers(), 0);
    clock_.advance(BaseDashboardRepo::kRescanScoreDelay);
  }

  void scoreStreamIsABroadcast() {
    FakeFeatureRepo repo(FeatureType::spyCamDetector, openBox(), clock_);
    // A listener added later never receives this value, because the stream does not replay it.
    repo.updateScore();  // nobody listens: lost

    QList<double> scores;
    bool insideUpdate = false;
    bool deliveredInside = false;
    QObject listener;
    // deliveredInside becomes true if any delivery happens while updateScore is still running.
    repo.listenScore(&listener, [&](double score) {
      deliveredInside = deliveredInside || insideUpdate;
      scores.append(score);
    });
    QCoreApplication::processEvents();
    QVERIFY(scores.isEmpty());

    repo.score = 12.5;
    insideUpdate = true;
    repo.updateScore();
    insideUpdate = false;
    // Right after updateScore returns nothing has arrived yet; QTRY runs the queued delivery.
    QVERIFY(scores.isEmpty());
    QTRY_COMPARE(scores, QList<double>{12.5});
    QVERIFY(!deliveredInside);
  }

  void finishedScoreIsHundredMinusWeight_data() {
    QTest::addColumn<FeatureType>("type");
    QTest::addColumn<double>("finished");
    QTest::newRow("dashboard") << FeatureType::dashboard << 95.0;
    QTest::newRow("spywareScan") << FeatureType::spywareScan << 99.96;
    QTest::newRow("unlockCatcher") << FeatureType::unlockCatcher << 99.963;
    QTest::newRow("theftAlarm") << FeatureType::theftAlarm << 99.963;
    QTest::newRow("adBlocker") << FeatureType::adBlocker << 99.968;
  }

  void finishedScoreIsHundredMinusWeight() {
    QFETCH(FeatureType, type);
    QFETCH(double, finished);
    FakeFeatureRepo repo(type, openBox(), clock_);
    QCOMPARE(repo.getFinishedScore(), finished);
    // The member weight must match the free function featureTypeWeight for the same type.
    QCOMPARE(repo.featureWeight(), featureTypeWeight(type));
  }

  void generalChatInfoIsKeyedByTitle() {
    FakeFeatureRepo repo(FeatureType::spywareScan, openBox(), clock_);
    // The facts appear as the value under the feature's title, and ordered_json keeps their
    // insertion order in the dump.
    repo.facts = Json{{"Apps found", 3}, {"Is scanned", true}};
    QCOMPARE(repo.getGeneralChatInfo().dump(),
             R"({"Hidden App Scan":{"Apps found":3,"Is scanned":true}})");
  }

  void sharedLoginCatcherIsATeaser() {
    SharedLoginCatcherRepo repo(openBox(), clock_);
    QCOMPARE(repo.featureType(), FeatureType::sharedLoginChecker);
    QCOMPARE(repo.getScore(), 99.966);
    // This teaser has a fixed type and score and no facts, yet its scan still writes a record
    // under its title.
    QCOMPARE(repo.getGeneralChatInfo().dump(), R"({"Shared login checker":{}})");

    QCoro::waitFor(repo.scan());
    QVERIFY(openBox().containsKey("Shared login checker"));
  }

 private:
  Box<BaseDashboardSettings> openBox() {
    return openBoxNow<BaseDashboardSettings>(*store_, kBoxName);
  }

  // Members are destroyed in reverse order: store_ first, then clock_, which the store uses, then
  // dir_.
  std::optional<QTemporaryDir> dir_;
  FakeClock clock_;
  std::optional<RecordStore> store_;
};

KESTRIX_CORE_TEST(TestBaseDashboardRepo)

}  // namespace tst_base_dashboard_repo

#include "tst_base_dashboard_repo.moc"
