/*
 * Tests the repository that runs hidden-app scans over a real record store in a temporary
 * directory, with a fake clock and a URL launcher whose openable schemes decide which catalogue
 * apps count as installed. Each test builds the repository from store boxes plus a three-entry
 * catalogue (zeta dangerous, kid parental, alpha other). It then drives scan, scanWithEvent,
 * ignore and un-ignore calls and checks the pushed lists, announced scores, stored results, the
 * ignore list in the settings box, and the recorded analytics and crash events. init gives every
 * test a fresh directory, store and recorder.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/common/cancellation_token.h"
#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_core/spyware_scan/catalogue_fixture.h"
#include "kestrix_core/spyware_scan/spyware_scan_adapters.h"
#include "platform/async/fake_clock.h"
#include "platform/storage/record_store.h"
#include "platform/support/recorded_reports.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"

namespace tst_applications_scan_repo {

using namespace kestrix::core;
using namespace kestrix::platform;
using namespace std::chrono_literals;
using Apps = QList<ScannedApplication>;

namespace {

// Answers after a second on the test's clock, so scans stay running until the test moves it.
class SlowUrlLauncher final : public UrlLauncher {
 public:
  SlowUrlLauncher(RecordingUrlLauncher& inner, Clock& clock) : inner_(inner), clock_(clock) {}
  QCoro::Task<bool> canOpen(QUrl url) override {
    // The sleep ends only when the test advances the fake clock, so each probe costs one clock
    // second and a scan stays suspended until the test moves time on.
    co_await clock_.sleep(1s);
    co_return co_await inner_.canOpen(std::move(url));
  }
  // Opening passes straight through; only the installed check is slowed.
  QCoro::Task<bool> open(QUrl url) override { co_return co_await inner_.open(std::move(url)); }

 private:
  RecordingUrlLauncher& inner_;
  Clock& clock_;
};

// Renders each app as "name:type" so a whole list, with its order, compares in one QCOMPARE.
QStringList names(const Apps& apps) {
  QStringList result;
  for (const auto& app : apps) result << app.name + ":" + scanItemTypeName(app.type);
  return result;
}

// Builds a result without any catalogue lookup, using the same bundle id form as catalogueEntry.
ScannedApplication appOf(const QString& key, ScanItemType type) {
  ScannedApplication app;
  app.name = key;
  app.bundleId = "com.example." + key;
  app.type = type;
  return app;
}

}  // namespace

class TestApplicationsScanRepo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // emplace replaces the previous test's directory, so every test starts with an empty store.
    dir_.emplace();
    QVERIFY(dir_->isValid());
    openStore();
    // The launcher is a member shared by all tests, so its schemes and failure flag are reset
    // here.
    launcher_.setOpenableSchemes({});
    launcher_.setFails(false);
    reports_.emplace();
  }

  void cleanup() {
    // The recorder is dropped before the store, the reverse of creation order.
    reports_.reset();
    store_.reset();
  }

  void scanStoresResultsAndReplacesStaleOnes() {
    launcher_.setOpenableSchemes({"zeta", "alpha", "kid"});
    auto repo = makeRepo(launcher_);
    QObject listener;  // ends the subscriptions with the test
    Apps pushed;
    QList<double> scores;
    repo->scannedAppsStream().listen(&listener, [&](const Apps& apps) { pushed = apps; });
    repo->listenScore(&listener, [&](double score) { scores << score; });

    QVERIFY(!taskFailure(repo->scan()));
    drainEvents();
    // The stream pushes results in catalogue order (zeta, kid, alpha), while getLastScannedApps
    // reads them back alphabetically.
    QCOMPARE(names(pushed), (QStringList{"zeta:dangerous", "kid:parentalControl", "alpha:ok"}));
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"alpha:ok", "kid:parentalControl", "zeta:dangerous"}));
    // One score is announced per scan; 99.96 is the value for this mix of one dangerous, one
    // parental and one ok app.
    QCOMPARE(scores, (QList<double>{99.96}));
    QCOMPARE(repo->getLastScanDateString(), QString("today, 12:00"));

    // Each scan replaces the stored results rather than merging, so zeta and alpha vanish once no
    // longer installed.
    launcher_.setOpenableSchemes({"kid"});
    QVERIFY(!taskFailure(repo->scan()));
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"kid:parentalControl"}));
    launcher_.setOpenableSchemes({});
    QVERIFY(!taskFailure(repo->scan()));
    drainEvents();
    // A scan finding nothing pushes an empty list and clears the stored results instead of keeping
    // earlier findings.
    QVERIFY(pushed.isEmpty());
    QVERIFY(repo->getLastScannedApps().isEmpty());
  }

  // A scan that finds nothing leaves the results readable: an app found by the next scan is
  // still there after a restart, and nothing is reported or set aside.
  void aFindingAfterAnEmptyScanSurvivesARestart() {
    {
      // The repository lives only inside this block, so it is destroyed before the store is
      // reopened.
      auto repo = makeRepo(launcher_);
      QVERIFY(!taskFailure(repo->scan()));
      QVERIFY(repo->getLastScannedApps().isEmpty());
      launcher_.setOpenableSchemes({"zeta"});
      QVERIFY(!taskFailure(repo->scan()));
    }
    openStore();
    QStringList damaged;
    // The damage reporter is attached after reopening, so it sees any problem met while the new
    // repository reads the results box.
    store_->setDamageReporter([&damaged](const QString& name, const StorageError&) { damaged << name; });

    QCOMPARE(names(makeRepo(launcher_)->getLastScannedApps()), (QStringList{"zeta:dangerous"}));
    QVERIFY(damaged.isEmpty());
    QVERIFY(reports_->crashEventNames().isEmpty());
    // A file matching "*.aside-*" would mean a record file was set aside; none may exist.
    QCOMPARE(QDir(dir_->path()).entryList({"*.aside-*"}, QDir::Files), QStringList());
  }

  // A failed detection keeps the last results: the full scan reports it and still records
  // its date; the rescan reports "SpywareRescanError" and fails after announcing the score.
  void failedScansKeepTheLastResults() {
    launcher_.setOpenableSchemes({"zeta"});
    auto repo = makeRepo(launcher_);
    QObject listener;  // ends the subscriptions with the test
    QVERIFY(!taskFailure(repo->scan()));
    // Two hours on, the date text reads "today, 14:00", showing that the failing scan below still
    // records its date.
    clock_.advance(2h);
    launcher_.setFails(true);
    QList<double> scores;
    repo->listenScore(&listener, [&](double score) { scores << score; });

    // scan() swallows the detection failure, while scanWithEvent returns a failed task.
    QVERIFY(!taskFailure(repo->scan()));
    QCOMPARE(repo->getLastScanDateString(), QString("today, 14:00"));
    QVERIFY(taskFailure(repo->scanWithEvent()));
    drainEvents();
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"zeta:dangerous"}));
    // Both the failing scan and the failing rescan announce a score, though neither changes the
    // results.
    QCOMPARE(scores.size(), 2);
    QStringList events;
    for (const auto& event : reports_->analytics->tracked()) events << event.name;
    QVERIFY(events.contains("SpywareRescanStarted"));
    QVERIFY(events.contains("SpywareRescanError"));
    QVERIFY(!events.contains("SpywareRescanFinished"));
    QCOMPARE(reports_->crashEventNames().count("SpywareRescanError"), 1);
  }

  void rescanReportsItsOutcome() {
    launcher_.setOpenableSchemes({"zeta"});
    auto repo = makeRepo(launcher_);
    QObject listener;  // ends the subscriptions with the test
    QList<double> scores;
    repo->listenScore(&listener, [&](double score) { scores << score; });
    QVERIFY(!taskFailure(repo->scanWithEvent()));
    auto cancelled = std::make_shared<CancellationToken>();
    cancelled->cancel();
    // An already-cancelled token lets the rescan end without failure.
    QVERIFY(!taskFailure(repo->scanWithEvent(cancelled)));
    drainEvents();
    // The cancelled rescan still announces a score but tracks nothing: the Started/Finished pair
    // and both "scan ios" events come from the first rescan.
    QCOMPARE(scores.size(), 2);
    const auto& tracked = reports_->analytics->tracked();
    QStringList events;
    for (const auto& event : tracked) events << event.name;
    QCOMPARE(events, (QStringList{"SpywareRescanStarted", "scan ios", "scan ios", "SpywareRescanFinished"}));
    // Counts are numbers, while dangerousApps is a JSON array serialised into a string.
    const nlohmann::ordered_json finished = {{"totalApps", 1},
                                             {"suspiciousAppsCount", 0},
                                             {"dangerousAppsCount", 1},
                                             {"parentalAppsCount", 0},
                                             {"dangerousApps", "[\"com.example.zeta\"]"}};
    QCOMPARE(tracked.back().properties, finished);
    // A rescan leaves the feature's date to the full scan.
    QCOMPARE(repo->getLastScanDateString(), QString());
  }

  // Counts, then at most two bundle ids per class as JSON text, present only when found.
  void analyticsMap_data() {
    QTest::addColumn<Apps>("apps");
    QTest::addColumn<QString>("json");
    QTest::newRow("nothing") << Apps{}
                             << "totalApps=0 suspiciousAppsCount=0 dangerousAppsCount=0 parentalAppsCount=0";
    // Three dangerous apps give dangerousAppsCount=2 and two ids, while totalApps still counts all
    // four.
    QTest::newRow("three dangerous, one parental")
        << Apps{appOf("a", ScanItemType::dangerous), appOf("p", ScanItemType::parentalControl),
                appOf("b", ScanItemType::dangerous), appOf("c", ScanItemType::dangerous)}
        << "totalApps=4 suspiciousAppsCount=0 dangerousAppsCount=2 parentalAppsCount=1 "
           "dangerousApps=[com.example.a,com.example.b] parentalApps=[com.example.p]";
    // A suspicious app is counted but lists no id; ignoreList and ok apps appear only in
    // totalApps.
    QTest::newRow("suspicious and ignored")
        << Apps{appOf("s", ScanItemType::suspicious), appOf("i", ScanItemType::ignoreList), appOf("o", ScanItemType::ok)}
        << "totalApps=3 suspiciousAppsCount=1 dangerousAppsCount=0 parentalAppsCount=0";
  }

  void analyticsMap() {
    QFETCH(Apps, apps);
    QFETCH(QString, json);
    QStringList entries;
    const nlohmann::ordered_json data = ApplicationsScanRepo::analyticsData(apps);
    for (const auto& [key, value] : data.items()) {
      // String values are taken raw and others dumped, then every quote is stripped, so arrays and
      // numbers compare as the rows' plain text.
      QString text = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
      entries << QString::fromStdString(key) + "=" + text.remove(u'"');
    }
    QCOMPARE(entries.join(u' '), json);
  }

  void lastScanText_data() {
    QTest::addColumn<int>("minutesSinceScan");
    QTest::addColumn<QString>("text");
    // Although the scan falls on the previous calendar day, under 24 hours still reads "today"
    // with the scan time.
    QTest::newRow("23 hours, the day before") << 23 * 60 << "today, %1";
    QTest::newRow("24 hours") << 24 * 60 << "1 day ago";
    // 49 hours gives "2 days", so whole days are counted by rounding down.
    QTest::newRow("49 hours") << 49 * 60 << "2 days ago";
    // A scan time in the future, as after the clock is set back, also reads as today.
    QTest::newRow("clock set back an hour") << -60 << "today, %1";
  }

  void lastScanText() {
    QFETCH(int, minutesSinceScan);
    QFETCH(QString, text);
    auto repo = makeRepo(launcher_);
    QCOMPARE(repo->getLastScanDateString(), QString());
    QVERIFY(!taskFailure(repo->scan()));
    // Captured before moving the clock, because "today" rows show the scan's time, not the current
    // one.
    const QString scannedAt = clock_.now().toString("HH:mm");
    clock_.setNow(clock_.now().addSecs(minutesSinceScan * 60));
    QCOMPARE(repo->getLastScanDateString(), text.contains("%1") ? text.arg(scannedAt) : text);
  }

  void ignoreAndUnIgnore() {
    launcher_.setOpenableSchemes({"zeta", "kid"});
    auto repo = makeRepo(launcher_);
    QObject listener;  // ends the subscriptions with the test
    QVERIFY(!taskFailure(repo->scan()));
    const ScannedApplication zeta = repo->getLastScannedApps().last();
    Apps pushed;
    repo->scannedAppsStream().listen(&listener, [&](const Apps& apps) { pushed = apps; });

    QVERIFY(!taskFailure(repo->ignoreApp(zeta)));
    // Ignoring twice stores the bundle id twice; the list is not deduplicated.
    QVERIFY(!taskFailure(repo->ignoreApp(zeta)));
    QCOMPARE(ignored(), (QStringList{"com.example.zeta", "com.example.zeta"}));
    drainEvents();
    // Ignoring changes the class to ignoreList in the pushed list without a new scan.
    QCOMPARE(names(pushed), (QStringList{"kid:parentalControl", "zeta:ignoreList"}));
    // A scan keeps ignored apps ignored.
    QVERIFY(!taskFailure(repo->scan()));
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"kid:parentalControl", "zeta:ignoreList"}));

    // One un-ignore clears both duplicate entries and restores the detected class.
    QVERIFY(!taskFailure(repo->unIgnoreApp(zeta)));
    QVERIFY(ignored().isEmpty());
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"kid:parentalControl", "zeta:dangerous"}));

    // Un-ignoring an app uninstalled meanwhile forgets it; so does removing it.
    QVERIFY(!taskFailure(repo->ignoreApp(zeta)));
    launcher_.setOpenableSchemes({"kid"});
    // zeta is no longer openable, so un-ignoring drops it from the results instead of restoring
    // it.
    QVERIFY(!taskFailure(repo->unIgnoreApp(zeta)));
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"kid:parentalControl"}));
    QVERIFY(!taskFailure(repo->removeAppFromStorage(repo->getLastScannedApps().first())));
    QVERIFY(repo->getLastScannedApps().isEmpty());
  }

  // A scan asked for while one runs joins it; what the user ignores meanwhile is applied
  // when it saves, and the ignore list survives the save.
  void oneScanAtATime() {
    launcher_.setOpenableSchemes({"zeta", "kid"});
    SlowUrlLauncher slow(launcher_, clock_);
    auto repo = makeRepo(slow);
    // Counted from here so only this test's probes are measured on the shared launcher.
    const qsizetype queriesBefore = launcher_.queries().size();
    int finished = 0;
    // Wraps a task so its completion is counted without the test awaiting it; both scans stay
    // suspended on the slow launcher.
    auto run = [&finished](QCoro::Task<> task) -> QCoro::Task<> {
      co_await std::move(task);
      ++finished;
    };
    run(repo->scan());
    run(repo->scanWithEvent());
    // The ignore lands while detection is suspended, and the joined scan applies it when it saves.
    QVERIFY(!taskFailure(repo->ignoreApp(appOf("kid", ScanItemType::parentalControl))));
    // At most four clock seconds, stopping as soon as both tasks finish.
    for (int second = 0; second < 4 && finished < 2; ++second) {
      clock_.advance(1s);
      drainEvents();
    }
    QCOMPARE(finished, 2);
    // Three probes mean a single pass over the three-entry catalogue served both scan and
    // scanWithEvent.
    QCOMPARE(launcher_.queries().size() - queriesBefore, 3);  // one detection for both
    QCOMPARE(names(repo->getLastScannedApps()), (QStringList{"kid:ignoreList", "zeta:dangerous"}));
    QCOMPARE(ignored(), (QStringList{"com.example.kid"}));
  }

  void creationFailsOnABrokenCatalogue() {
    QTemporaryDir files;
    const QString path = files.filePath("catalogue.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An entry holding only an id lacks the required keys, so create fails instead of building a
    // repository.
    file.write(R"([{"id": 1}])");
    file.close();
    QVERIFY(taskFailure(ApplicationsScanRepo::create(*store_, settingsBox(), launcher_, clock_, path)));
  }

 private:
  // A new store over the test's directory, as at a start of the App.
  void openStore() {
    // The old store is destroyed before the new one opens the same directory.
    store_.reset();
    store_.emplace(clock_);
    store_->init(dir_->path());
    store_->registerAdapter(std::make_shared<BaseDashboardSettingsAdapter>());
    registerSpywareScanAdapters(*store_);
  }

  // Each call builds a new repository over the same store boxes, so results saved by one are read
  // by the next.
  std::unique_ptr<ApplicationsScanRepo> makeRepo(UrlLauncher& launcher) {
    QList<IosScanItemsDataModel> catalogue = {catalogueEntry("zeta", "dangerous"), catalogueEntry("kid", "parental"),
                                              catalogueEntry("alpha", "other")};
    return std::make_unique<ApplicationsScanRepo>(
        openBoxNow<ScannedApplication>(*store_, ApplicationsScanRepo::kResultsBox),
        openBoxNow<SpywareScanSettings>(*store_, ApplicationsScanRepo::kSettingsBox),
        std::make_unique<IosScanHelper>(catalogue, launcher), settingsBox(), clock_);
  }

  Box<BaseDashboardSettings> settingsBox() { return openBoxNow<BaseDashboardSettings>(*store_, "repos_settings_key"); }

  QStringList ignored() {
    // Reads the settings record straight from the store, bypassing the repository; no record yet
    // gives an empty list.
    const auto settings = openBoxNow<SpywareScanSettings>(*store_, ApplicationsScanRepo::kSettingsBox)
                              .get(ApplicationsScanRepo::kSettingsKey);
    return settings ? settings->ignoredApps : QStringList{};
  }

  // Not reset by init, so tests compare times relative to their own scan rather than fixed values.
  FakeClock clock_;
  RecordingUrlLauncher launcher_;
  std::optional<QTemporaryDir> dir_;
  std::optional<RecordStore> store_;
  std::optional<kestrix::testing::RecordedReports> reports_;
};

KESTRIX_CORE_TEST(TestApplicationsScanRepo)

}  // namespace tst_applications_scan_repo

#include "tst_applications_scan_repo.moc"
