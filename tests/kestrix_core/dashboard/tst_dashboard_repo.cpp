/*
 * Exercises DashboardRepo over fake feature repositories that share one record store running on a
 * fake clock. Each case gets a fresh temporary directory, where init opens the store and registers
 * the dashboard adapters. addFeature appends a FakeFeatureRepo with a fixed score and drops the
 * cached dashboard. dashboard() then builds a new one over every feature added so far, so a
 * feature added after a query rebuilds it. Cases drive scores, scans, sign-in and clock jumps,
 * then check the total, its band, scan bookkeeping, chat info and popup and review records, some
 * by reading stored records back.
 */
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "platform/async/fake_clock.h"
#include "platform/storage/record_store.h"
#include "runner/test_registry.h"

namespace tst_dashboard_repo {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// The box holding base settings, passed to every fake and to the dashboard. Cases open it to see
// what a scan stored.
const QString kSettingsBox = QStringLiteral("repos_settings_key");

// Rethrows a task's stored failure to get its message. A null pointer gives an empty string, which
// the data rows use to mean no failure.
QString failureText(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace

class TestDashboardRepo : public QObject {
  Q_OBJECT

 private slots:
  // A new directory and store per case keep one case's records out of the next. signedIn_ goes
  // back to true because the sign-in case changes it.
  void init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    store_.emplace(clock_);
    store_->init(dir_->path());
    registerDashboardAdapters(*store_);
    features_.clear();
    signedIn_ = true;
  }

  // The dashboard is released first, then the fakes, then the store they were built over.
  void cleanup() {
    dashboard_.reset();
    features_.clear();
    store_.reset();
  }

  void scoreBandBoundsAreInclusive_data() {
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("range");
    // Each band's upper bound belongs to it: 20 is still Low and 20.01 is already Fair. The range
    // strings list the upper bound first.
    QTest::newRow("0") << 0.0 << "#FF5248" << "Low" << "20-1";
    QTest::newRow("20") << 20.0 << "#FF5248" << "Low" << "20-1";
    QTest::newRow("20.01") << 20.01 << "#DF723A" << "Fair" << "40-21";
    QTest::newRow("40") << 40.0 << "#DF723A" << "Fair" << "40-21";
    QTest::newRow("40.5") << 40.5 << "#F5AC4C" << "Good" << "60-41";
    QTest::newRow("60") << 60.0 << "#F5AC4C" << "Good" << "60-41";
    QTest::newRow("60.01") << 60.01 << "#483FDD" << "Very Good" << "80-61";
    QTest::newRow("80") << 80.0 << "#483FDD" << "Very Good" << "80-61";
    QTest::newRow("80.5") << 80.5 << "#009796" << "Excellent" << "100-81";
    QTest::newRow("99.96") << 99.96 << "#009796" << "Excellent" << "100-81";
  }

  void scoreBandBoundsAreInclusive() {
    QFETCH(double, score);
    QFETCH(QString, color);
    QFETCH(QString, status);
    QFETCH(QString, range);
    // ScoreBand is in parentheses so the braced initializer's commas don't split the macro
    // arguments.
    QCOMPARE(scoreBandOf(score), (ScoreBand{color, status, range}));
    // The repository's band is that of its total.
    addFeature(FeatureType::sarv, score);
    // The second feature's 99.968 is above every row's score, so the minimum, and with it the
    // band, comes from the first feature.
    addFeature(FeatureType::adBlocker, 99.968);
    QCOMPARE(dashboard().scoreStatus().statusName, status);
  }

  // Every feature score event makes the dashboard announce its minimum once, also when
  // the minimum stays the same.
  void totalIsTheMinimumOnEveryScoreEvent() {
    FakeFeatureRepo& check = addFeature(FeatureType::deviceCheck, 80.0);
    FakeFeatureRepo& breaches = addFeature(FeatureType::sarv, 60.0);
    addFeature(FeatureType::sharedLoginChecker, 99.966);
    // The minimum of 80, 60 and 99.966 is 60.
    QCOMPARE(dashboard().getScore(), 60.0);
    QList<double> totals;
    QObject listener;
    dashboard().listenScore(&listener, [&](double total) { totals.append(total); });

    breaches.score = 50.0;
    breaches.updateScore();
    // Dropping breaches to 50 makes the minimum 50. QTRY keeps the event loop running until the
    // announcement arrives.
    QTRY_COMPARE(totals, QList<double>{50.0});
    check.score = 70.0;
    check.updateScore();
    check.updateScore();
    // The device check falls to 70, still above 50, yet each of its two updates announces 50
    // again, giving three entries in all.
    QTRY_COMPARE(totals, (QList<double>{50.0, 50.0, 50.0}));
  }

  // What users see of the total with the features the App has: each feature's score comes
  // from its own rule (device check 30 while an OS update is due, else 99.962; breach
  // monitor 10 with a breach naming a site, 50 with other open breaches, else 99.961; the
  // hidden-app scan, the shared-login teaser and the hidden-camera detector constant at
  // 99.96, 99.966 and 65), and the total is their minimum.
  void totalOfWhatUsersHave_data() {
    QTest::addColumn<double>("deviceCheck");
    QTest::addColumn<double>("breaches");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("status");
    QTest::newRow("clean phone, one address with a breach naming a site") << 99.962 << 10.0 << 10.0 << "Low";
    QTest::newRow("clean phone, one address with other open breaches") << 99.962 << 50.0 << 50.0 << "Good";
    // The 30 from the device check is below every constant, landing in Fair (21 to 40).
    QTest::newRow("spyware found and an old OS, no address monitored") << 30.0 << 99.961 << 30.0 << "Fair";
    // With no breach and a clean phone, the lowest score is the camera detector's constant 65,
    // which is in the Very Good band (61 to 80).
    QTest::newRow("clean phone, the breached address removed") << 99.962 << 99.961 << 65.0 << "Very Good";
  }

  void totalOfWhatUsersHave() {
    QFETCH(double, deviceCheck);
    QFETCH(double, breaches);
    QFETCH(double, total);
    QFETCH(QString, status);
    addFeature(FeatureType::deviceCheck, deviceCheck);
    addFeature(FeatureType::sarv, breaches);
    addFeature(FeatureType::spywareScan, 99.96);  // whatever the scan found
    addFeature(FeatureType::sharedLoginChecker, 99.966);
    addFeature(FeatureType::spyCamDetector, 65.0);  // whatever the sweeps found
    QCOMPARE(dashboard().getScore(), total);
    QCOMPARE(dashboard().scoreStatus().statusName, status);
  }

  void scanTimeChecks_data() {
    QTest::addColumn<FeatureType>("asked");
    QTest::addColumn<std::optional<qint64>>("minutesAgo");  // none: never scanned
    QTest::addColumn<bool>("showScanNeeded");
    QTest::addColumn<bool>("scanRecommended");
    // From 60 minutes on a scan shows as needed; from a full 72 hours on it is also recommended. A
    // feature never scanned is both.
    QTest::newRow("59 minutes") << FeatureType::deviceCheck << std::optional<qint64>(59) << false << false;
    QTest::newRow("60 minutes") << FeatureType::deviceCheck << std::optional<qint64>(60) << true << false;
    QTest::newRow("72 hours less a minute") << FeatureType::deviceCheck << std::optional<qint64>(72 * 60 - 1) << true << false;
    QTest::newRow("72 hours") << FeatureType::deviceCheck << std::optional<qint64>(72 * 60) << true << true;
    QTest::newRow("never scanned") << FeatureType::deviceCheck << std::optional<qint64>() << true << true;
    // Asking about the dashboard itself, or about a feature that wasn't added, answers false to
    // both questions.
    QTest::newRow("the dashboard itself") << FeatureType::dashboard << std::optional<qint64>(0) << false << false;
    QTest::newRow("a feature not listed") << FeatureType::spyCamDetector << std::optional<qint64>() << false << false;
  }

  void scanTimeChecks() {
    QFETCH(FeatureType, asked);
    QFETCH(std::optional<qint64>, minutesAgo);
    QFETCH(bool, showScanNeeded);
    QFETCH(bool, scanRecommended);
    FakeFeatureRepo& check = addFeature(FeatureType::deviceCheck, 99.962);
    addFeature(FeatureType::sarv, 99.961);
    if (minutesAgo) {
      // The scan is stamped at the current fake time and the clock then moves on, so the last scan
      // lies exactly minutesAgo behind now.
      QCOMPARE(taskFailure(check.scan()), std::exception_ptr());
      clock_.advance(std::chrono::minutes(*minutesAgo));
    }
    QCOMPARE(dashboard().checkIfShowScanNeeded(asked), showScanNeeded);
    QCOMPARE(dashboard().checkIfScanRecommended(asked), scanRecommended);
  }

  // All scans start before any ends; the dashboard records its own scan afterwards and
  // announces its total.
  void scanOfAllFeaturesRecordsTheDashboardScan() {
    QStringList journal;
    // The device check takes 30 ms and the breach monitor 10 ms. The expected journal therefore
    // has both starts, then the shorter scan's end first.
    for (auto [type, time] : {std::pair{FeatureType::deviceCheck, 30ms}, std::pair{FeatureType::sarv, 10ms}}) {
      FakeFeatureRepo& feature = addFeature(type, 90.0);
      feature.scanTime = time;
      feature.journal = &journal;
    }
    QList<double> totals;
    QObject listener;
    dashboard().listenScore(&listener, [&](double total) { totals.append(total); });
    QVERIFY(!dashboard().hasScanResults());

    // A second caller while the scan runs joins it: every feature is scanned once.
    QCoro::Task<> scan = dashboard().scan();
    QVERIFY(dashboard().isScanRunning());
    QCoro::Task<> joined = dashboard().scan();
    // Advancing 30 ms lets both fake scans finish. The joined task must also end without a
    // failure.
    clock_.advance(30ms);
    QCOMPARE(taskFailure(std::move(scan)), std::exception_ptr());
    QCOMPARE(taskFailure(std::move(joined)), std::exception_ptr());
    QVERIFY(!dashboard().isScanRunning());
    QCOMPARE(journal, (QStringList{"start Device system check", "start Data breach monitor", "end Data breach monitor",
                                   "end Device system check"}));
    QVERIFY(dashboard().hasScanResults());
    // The dashboard's scan date is the fake clock's time after the advance, when the longer scan
    // ended.
    QCOMPARE(dashboard().getLastScanDate(), std::optional(clock_.now()));
    const auto settings = openBoxNow<BaseDashboardSettings>(*store_, kSettingsBox);
    // The box then holds three keys. "__" is the key whose presence the sign-in case ties to a
    // recorded dashboard scan.
    QCOMPARE(settings.keys().size(), 3);
    QVERIFY(settings.containsKey(QStringLiteral("__")));
    // The minimum of two scores of 90 is 90. QTRY runs the event loop until that total has been
    // announced.
    QTRY_VERIFY(totals.contains(90.0));
  }

  // Signed in, the scan of all features counts whatever its checks answered: a check that
  // could not be done is the feature's answer (the check reported it), and any other failure,
  // the first to happen, reaches the caller once every scan has ended. Only a scan made signed
  // in from its start to its end is recorded (the onboarding scans before an account exists).
  void scanOfAllFeaturesCountsWhileSignedIn_data() {
    QTest::addColumn<bool>("signedInAtStart");
    QTest::addColumn<bool>("signedInAtEnd");
    QTest::addColumn<bool>("checkNotDone");   // the device check could not be done
    QTest::addColumn<bool>("scansFail");      // two other scans fail
    QTest::addColumn<QString>("failure");     // what reaches the caller; empty: nothing
    QTest::addColumn<bool>("recorded");
    QTest::newRow("signed in, a check could not be done") << true << true << true << false << "" << true;
    // The breach scan (10 ms) fails before the unlock catcher (30 ms), so its message is the one
    // the caller sees. The not-done device check adds no failure of its own.
    QTest::newRow("signed in, two scans failed") << true << true << true << true << "breach scan failed" << true;
    QTest::newRow("signed out, every check answered") << false << false << false << false << "" << false;
    QTest::newRow("signed out, a check could not be done") << false << false << true << false << "" << false;
    // Sign-in changes between the two clock steps, so these two rows cover a scan that was signed
    // in at only one of its ends.
    QTest::newRow("signed in while it ran") << false << true << false << false << "" << false;
    QTest::newRow("signed out while it ran") << true << false << false << false << "" << false;
  }
  void scanOfAllFeaturesCountsWhileSignedIn() {
    QFETCH(bool, signedInAtStart);
    QFETCH(bool, signedInAtEnd);
    QFETCH(bool, checkNotDone);
    QFETCH(bool, scansFail);
    QFETCH(QString, failure);
    QFETCH(bool, recorded);
    QStringList journal;
    // Scan times of 20, 30, 10 and 40 ms end the device check at the first 20 ms step and the
    // shared-login checker at the final 40 ms.
    const std::tuple<FeatureType, std::chrono::milliseconds, std::exception_ptr> plan[] = {
        {FeatureType::deviceCheck, 20ms,
         checkNotDone ? std::make_exception_ptr(CheckNotDoneException("no jailbreak answer")) : nullptr},
        {FeatureType::unlockCatcher, 30ms,
         scansFail ? std::make_exception_ptr(std::runtime_error("unlock scan failed")) : nullptr},
        {FeatureType::sarv, 10ms, scansFail ? std::make_exception_ptr(std::runtime_error("breach scan failed")) : nullptr},
        {FeatureType::sharedLoginChecker, 40ms, nullptr},
    };
    for (const auto& [type, time, scanFailure] : plan) {
      FakeFeatureRepo& feature = addFeature(type, 90.0);
      feature.scanTime = time;
      feature.journal = &journal;
      feature.scanFailure = scanFailure;
    }

    signedIn_ = signedInAtStart;
    QCoro::Task<> scan = dashboard().scan();
    // At 20 ms the breach and device-check scans have ended. Waiting for the device check's end
    // ensures sign-in flips only after it, while two scans still run.
    clock_.advance(20ms);
    QTRY_COMPARE(journal.last(), QStringLiteral("end Device system check"));
    signedIn_ = signedInAtEnd;
    // The second step reaches 40 ms, the longest scan time, so every scan, the unlock catcher at
    // 30 ms included, has ended.
    clock_.advance(20ms);
    QCOMPARE(failureText(taskFailure(std::move(scan))), failure);
    QCOMPARE(journal.last(), QStringLiteral("end Shared login checker"));
    QVERIFY(!dashboard().isScanRunning());
    // The last feature records its own scan date in every row, signed in or not; only the
    // dashboard's record depends on sign-in.
    QVERIFY(features_.back()->getLastScanDate().has_value());
    QCOMPARE(dashboard().hasScanResults(), recorded);
    QCOMPARE(openBoxNow<BaseDashboardSettings>(*store_, kSettingsBox).containsKey(QStringLiteral("__")), recorded);
  }

  // Ascending score; equal scores keep the list order; a feature without facts adds nothing.
  void chatInfoOrdersFeaturesByScore() {
    // The leading score is the minimum, 40. The unlock catcher has no facts set, yet still appears
    // last with an empty object.
    addFeature(FeatureType::deviceCheck, 60.0).facts = Json{{"Is updated", false}};
    addFeature(FeatureType::sarv, 40.0).facts = Json{{"Breaches", 2}};
    addFeature(FeatureType::unlockCatcher, 99.963);
    addFeature(FeatureType::spywareScan, 60.0).facts = Json{{"Apps found", 1}};
    QCOMPARE(dashboard().getGeneralChatInfo().dump(),
             R"({"score":40.0,"Data breach monitor":{"Breaches":2},"Device system check":{"Is updated":false},)"
             R"("Hidden App Scan":{"Apps found":1},"Unlock catcher":{}})");
  }

  void popupAndReviewBookkeeping() {
    addFeature(FeatureType::theftAlarm, 99.963);
    QVERIFY(!dashboard().isInfoPopupShown(FeatureType::theftAlarm));
    QVERIFY(!dashboard().isNewFeaturePopupShown());
    QVERIFY(dashboard().needReview());
    QVERIFY(!dashboard().hasScanResults());
    QVERIFY(openBoxNow<DashboardSettings>(*store_, DashboardRepo::kBoxName).isEmpty());
    // The stored first-use date must equal this time, the fake clock's value before any write.
    const QDateTime firstUse = clock_.now();

    QCOMPARE(taskFailure(dashboard().setInfoPopupShown(FeatureType::sarv)), std::exception_ptr());
    QVERIFY(dashboard().isInfoPopupShown(FeatureType::sarv));
    QVERIFY(!dashboard().isInfoPopupShown(FeatureType::theftAlarm));
    clock_.advance(1h);
    // Marking sarv again an hour later adds a second entry, as the stored list read back below
    // shows.
    QCOMPARE(taskFailure(dashboard().setInfoPopupShown(FeatureType::sarv)), std::exception_ptr());
    // The new-feature popup is stored as theftAlarm, as read back below.
    QCOMPARE(taskFailure(dashboard().setNewFeaturePopupShown()), std::exception_ptr());
    QCOMPARE(taskFailure(dashboard().setLastReviewDate()), std::exception_ptr());
    // Three years on, the review date that was set still keeps needReview false.
    clock_.advance(std::chrono::hours(24 * 365 * 3));
    QVERIFY(!dashboard().needReview());
    QVERIFY(dashboard().isNewFeaturePopupShown());

    // What a later start reads.
    dashboard_.reset();
    store_->closeAll();
    const DashboardSettings stored =
        openBoxNow<DashboardSettings>(*store_, DashboardRepo::kBoxName).get(DashboardRepo::kSettingsKey).value();
    QCOMPARE(stored.firstUseDate, firstUse);
    QCOMPARE(stored.shownInfoPopups, (QList<FeatureType>{FeatureType::sarv, FeatureType::sarv}));
    QCOMPARE(stored.shownNewFeaturePopups, QList<FeatureType>{FeatureType::theftAlarm});
    // The review date is the time setLastReviewDate ran, one hour after first use, not the time it
    // was read.
    QCOMPARE(stored.lastReviewDate, std::optional(firstUse.addSecs(3600)));
  }

  void animationTimeLiesInItsRange() {
    addFeature(FeatureType::sarv, 99.961);
    for (int i = 0; i < 200; ++i) {
      // The value is drawn 200 times because it may differ between calls. Each draw must lie in
      // [3000, 3600).
      const double time = dashboard().calculateAnimationTime();
      QVERIFY2(time >= 3000.0 && time < 3600.0, qPrintable(QString::number(time)));
    }
  }

 private:
  // Every fake gets the same settings box and clock. The cached dashboard is dropped so the next
  // dashboard() call includes this feature. The returned reference stays valid as features_ grows,
  // because each fake lives in its own heap allocation.
  FakeFeatureRepo& addFeature(FeatureType type, double score) {
    features_.push_back(std::make_unique<FakeFeatureRepo>(type, openBoxNow<BaseDashboardSettings>(*store_, kSettingsBox),
                                                          clock_, score));
    dashboard_.reset();
    return *features_.back();
  }

  // Made on first use over the features added so far.
  DashboardRepo& dashboard() {
    if (!dashboard_) {
      std::vector<BaseDashboardRepo*> features;
      for (const auto& feature : features_) features.push_back(feature.get());
      // create is a coroutine that waitFor runs to completion. The sign-in callback reads
      // signedIn_ each time it is called, so a case can change it while a scan runs.
      dashboard_ = QCoro::waitFor(DashboardRepo::create(*store_, features,
                                                        openBoxNow<BaseDashboardSettings>(*store_, kSettingsBox),
                                                        [this] { return signedIn_; }, clock_));
    }
    return *dashboard_;
  }

  // Optional, so init can build a new directory and store for each case.
  std::optional<QTemporaryDir> dir_;
  // Shared by the store, the fakes and the dashboard. Cases advance it to end fake scans and to
  // age stored dates.
  FakeClock clock_;
  std::optional<RecordStore> store_;
  bool signedIn_ = true;
  std::vector<std::unique_ptr<FakeFeatureRepo>> features_;
  // Declared last, so it is destroyed before the features and store it was built over.
  std::unique_ptr<DashboardRepo> dashboard_;
};

KESTRIX_CORE_TEST(TestDashboardRepo)

}  // namespace tst_dashboard_repo

#include "tst_dashboard_repo.moc"
