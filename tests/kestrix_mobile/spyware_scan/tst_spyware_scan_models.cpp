/*
 * Checks the spyware-scan model layer without building QML scenes. The grouping functions are
 * tested on hand-made app lists. The rest runs on a SpywareScanFixture with a FakeClock and a
 * four-entry catalogue. Those tests check how the cubit and area model follow scans and ignores,
 * and what risks the details model lists. They also check how uninstall polling counts its checks
 * and how long the rescan page waits. Time moves only through clock.advance, and drainEvents is
 * called after each advance or repository call before state is read.
 */
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/catalogue_fixture.h"
#include "kestrix_mobile/spyware_scan/app_details_model.h"
#include "kestrix_mobile/spyware_scan/rescan_controller.h"
#include "kestrix_mobile/spyware_scan/scan_results_grouping.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_fixture.h"
#include "platform/async/fake_clock.h"
#include "platform/support/recorded_reports.h"
#include "runner/test_registry.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_spyware_scan_models {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// bundleId is "com.example." plus the lowercased name, so "Zeta" gives com.example.zeta, which the
// details tests look up.
ScannedApplication appOf(const QString& name, ScanItemType type, QStringList permissions = {}) {
  ScannedApplication app;
  app.name = name;
  app.bundleId = "com.example." + name.toLower();
  app.type = type;
  app.permissions = std::move(permissions);
  return app;
}

// Renders each section as "header: app, app", joined by " | ", with the first of getTexts for the
// section type as the header. An empty list gives an empty string.
QString describe(const QList<ScanSection>& sections) {
  QStringList parts;
  for (const ScanSection& section : sections) {
    QStringList names;
    for (const auto& app : section.apps) names << app.name;
    parts << getTexts(section.type).first + ": " + names.join(", ");
  }
  return parts.join(" | ");
}

QList<IosScanItemsDataModel> smallCatalogue() {
  // zeta and beta are dangerous, alpha parental and plain other. The `installed` schemes passed to
  // the fixture decide which of them a scan finds.
  return {catalogueEntry("zeta", "dangerous", "Zeta"), catalogueEntry("beta", "dangerous", "Beta"),
          catalogueEntry("alpha", "parental", "Alpha"), catalogueEntry("plain", "other", "Plain")};
}

}  // namespace

class TestSpywareScanModels : public QObject {
  Q_OBJECT

 private slots:
  // What the results page shows: the clean result when nothing is to be reported (ordinary
  // apps, such as remote-support tools, are found but show nowhere), else the sections with
  // the buttons they call for.
  void grouping_data() {
    QTest::addColumn<ScannedApps>("apps");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("first");
    using T = ScanItemType;
    QTest::newRow("nothing") << ScannedApps{} << true << "" << int(ScanBottomActions::none) << "";
    // Ordinary apps keep the plain result with no actions, yet getOrderedApps still lists them by
    // name, so Plain comes before Remote.
    QTest::newRow("only ordinary apps")
        << ScannedApps{appOf("Remote", T::ok), appOf("Plain", T::ok)} << true << "" << int(ScanBottomActions::none)
        << "Plain";
    // Dangerous and parental apps share the hidden-apps section, dangerous first and each sorted
    // by name: Zeta, Alpha, Beta gives Beta, Zeta, Alpha.
    QTest::newRow("dangerous and parental share a section")
        << ScannedApps{appOf("Zeta", T::dangerous), appOf("Alpha", T::parentalControl), appOf("Beta", T::dangerous),
                       appOf("Plain", T::ok)}
        << false << "spywareScanHiddenAppsHeader: Beta, Zeta, Alpha" << int(ScanBottomActions::fixAndRescan) << "Beta";
    // Ignored apps alone still show a sorted section but offer only a rescan.
    QTest::newRow("three ignored")
        << ScannedApps{appOf("C", T::ignoreList), appOf("A", T::ignoreList), appOf("B", T::ignoreList)} << false
        << "spywareScanReviewedPermissionsHeader: A, B, C" << int(ScanBottomActions::rescanOnly) << "A";
    QTest::newRow("ignored with an ordinary app")
        << ScannedApps{appOf("I", T::ignoreList), appOf("O", T::ok)} << false
        << "spywareScanReviewedPermissionsHeader: I" << int(ScanBottomActions::rescanOnly) << "I";
    QTest::newRow("suspicious with an ordinary app")
        << ScannedApps{appOf("O", T::ok), appOf("S", T::suspicious)} << false
        << "spywareScanSuspiciousPermissionsHeader: S" << int(ScanBottomActions::fixAndRescan) << "S";
    // Sections go hidden, suspicious, then reviewed. Within suspicious, Many (two permissions)
    // comes before Few (one), and the first ordered app is Spy.
    QTest::newRow("sections in order; more permission categories first")
        << ScannedApps{appOf("Few", T::suspicious, {"android.permission.CAMERA"}), appOf("Ign", T::ignoreList),
                       appOf("Many", T::suspicious, {"android.permission.CAMERA", "android.permission.RECORD_AUDIO"}),
                       appOf("Spy", T::dangerous)}
        << false
        << "spywareScanHiddenAppsHeader: Spy | spywareScanSuspiciousPermissionsHeader: Many, Few | "
           "spywareScanReviewedPermissionsHeader: Ign"
        << int(ScanBottomActions::fixAndRescan) << "Spy";
  }

  void grouping() {
    QFETCH(ScannedApps, apps);
    QFETCH(bool, clean);
    QFETCH(QString, sections);
    QFETCH(int, actions);
    QFETCH(QString, first);
    QCOMPARE(showsCleanResult(apps), clean);
    QCOMPARE(describe(getGroupedApps(apps)), sections);
    QCOMPARE(int(bottomActions(apps)), actions);
    const ScannedApps ordered = getOrderedApps(apps);
    // An empty ordering is compared as an empty string.
    QCOMPARE(ordered.isEmpty() ? QString() : ordered.first().name, first);
  }

  // The holder starts from the stored results, takes each pushed list, and emits again on
  // every score; the tile follows it.
  void holderAndTileFollowTheRepository() {
    kestrix::testing::RecordedReports reports;
    FakeClock clock;
    // Only zeta's scheme opens, so a scan finds exactly one app.
    SpywareScanFixture fixture(clock, smallCatalogue(), {"zeta"});
    // Before any scan, the area reads "recommended" with the yellow animation.
    QCOMPARE(fixture.area->status(), QString("recommended"));
    QCOMPARE(fixture.area->animation(), QString("qrc:/assets/lottie/spy_scanner_yellow.json"));
    QSignalSpy changes(fixture.cubit.get(), &SpywareScanCubit::stateChanged);

    QVERIFY(!taskFailure(fixture.repo->scan()));
    drainEvents();
    QCOMPARE(fixture.cubit->apps().size(), 1);
    // At least two emissions are expected: one for the new list and one for the score.
    QVERIFY(changes.size() >= 2);  // the list, then the score
    QCOMPARE(fixture.area->status(), QString("found"));
    QCOMPARE(fixture.area->riskyCount(), 1);
    QCOMPARE(fixture.area->animation(), QString("qrc:/assets/lottie/spy_scanner_red.json"));
    QCOMPARE(fixture.cubit->bottomActionsName(), QString("fixAndRescan"));

    // Ignored apps are not risky: clean while the last scan is recent, recommended after an hour.
    QVERIFY(!taskFailure(fixture.repo->ignoreApp(fixture.cubit->state().apps.first())));
    drainEvents();
    // 30 min after the scan the status is "clean". At 120 min in all, past one hour, it turns
    // "recommended".
    clock.advance(30min);
    QCOMPARE(fixture.area->status(), QString("clean"));
    QCOMPARE(fixture.area->animation(), QString("qrc:/assets/lottie/spy_scanner_green.json"));
    clock.advance(90min);
    QCOMPARE(fixture.area->status(), QString("recommended"));
    QCOMPARE(fixture.cubit->bottomActionsName(), QString("rescanOnly"));
    // The recorded scan time does not move with the clock. The scan ran at the fake clock's start,
    // which the expected text shows as today at 12:00.
    QCOMPARE(fixture.cubit->getLastScanDate(), QString("today, 12:00"));
  }

  void detailRisks() {
    kestrix::testing::RecordedReports reports;
    FakeClock clock;
    SpywareScanFixture fixture(clock, smallCatalogue(), {"zeta"});
    QVERIFY(!taskFailure(fixture.repo->scan()));
    drainEvents();
    AppDetailsModel model;
    model.setCubit(fixture.cubit.get());
    model.setBundleId("com.example.zeta");
    // A catalogued app lists only its catalogue risk.
    QCOMPARE(model.risks().size(), 1);  // the catalogue's own
    QCOMPARE(model.risks().first().toMap().value("title").toString(), QString("Risk of zeta"));

    // An unknown bundle id falls back to three generic dangerous risks, and setParental switches
    // them to parental texts in another order.
    model.setBundleId("com.example.unknown");
    const auto keys = [&model] {
      QStringList titles;
      for (const QVariant& risk : model.risks()) titles << risk.toMap().value("descriptionKey").toString();
      return titles;
    };
    QCOMPARE(keys(), (QStringList{"spywareScanRiskLocationTrackingDangerousBody",
                                  "spywareScanRiskUnauthorizedAccessDangerousBody", "spywareScanRiskDataTheftDangerousBody"}));
    model.setParental(true);
    QCOMPARE(keys(), (QStringList{"spywareScanRiskUnauthorizedAccessParentalBody",
                                  "spywareScanRiskLocationTrackingParentalBody", "spywareScanRiskDataTheftParentalBody"}));
  }

  // Nothing is checked until an uninstall is in progress; then once a second, a tick that
  // finds a check running skips, and the app found gone is removed and reported once.
  void uninstallDetection() {
    kestrix::testing::RecordedReports reports;
    FakeClock clock;
    // Both zeta and alpha open, so the scan finds two apps.
    SpywareScanFixture fixture(clock, smallCatalogue(), {"zeta", "alpha"});
    QVERIFY(!taskFailure(fixture.repo->scan()));
    drainEvents();
    QQmlEngine engine;
    kestrix::shared_ui::setUiClock(engine, &clock);
    AppDetailsModel model;
    // The context ties the model to the engine whose UI clock is the fake clock. componentComplete
    // is then called by hand because no QML creates the model.
    QQmlEngine::setContextForObject(&model, engine.rootContext());
    model.setCubit(fixture.cubit.get());
    model.setBundleId("com.example.zeta");
    model.componentComplete();
    QSignalSpy uninstalled(&model, &AppDetailsModel::uninstalled);
    const auto checks = [&] {
      return std::count_if(reports.analytics->tracked().begin(), reports.analytics->tracked().end(),
                           [](const auto& event) { return event.name == "isAppInstalled"; });
    };
    // Baseline, so only the launcher queries made by polling are counted.
    const qsizetype queriesBefore = fixture.launcher.queries().size();

    // Five seconds without an uninstall in progress make no check.
    clock.advance(5s);
    drainEvents();
    QCOMPARE(checks(), 0);
    model.setUninstallInProgress(true);
    clock.advance(3s);
    drainEvents();
    // Three seconds in progress give three checks, one per second.
    QCOMPARE(checks(), 3);

    // zeta's scheme no longer opens, so the next check finds it gone.
    fixture.launcher.setOpenableSchemes({"alpha"});
    clock.advance(1s);
    drainEvents();
    clock.advance(3s);
    drainEvents();
    QCOMPARE(uninstalled.size(), 1);
    // The fourth check finds zeta gone and ends the uninstall, so the 3 s after it add no checks
    // or queries.
    QCOMPARE(checks(), 4);
    QCOMPARE(fixture.launcher.queries().size(), queriesBefore + 4);
    QVERIFY(!model.uninstallInProgress());
    // Of the two apps found, only alpha is left.
    QCOMPARE(fixture.repo->getLastScannedApps().size(), 1);
    const auto& last = reports.analytics->tracked().back();
    QCOMPARE(last.name, QString("UninstallAppSuccess"));
    QCOMPARE(last.properties.dump(), std::string(R"({"appName":"Zeta","appPackage":"com.example.zeta"})"));
  }

  // The rescan page stays at least three seconds, also when the rescan fails.
  void rescanMinimumTime() {
    kestrix::testing::RecordedReports reports;
    FakeClock clock;
    SpywareScanFixture fixture(clock, smallCatalogue(), {"zeta"});
    QQmlEngine engine;
    kestrix::shared_ui::setUiClock(engine, &clock);
    // The same timing is run once with a working launcher and once with one that fails.
    for (bool fails : {false, true}) {
      fixture.launcher.setFails(fails);
      RescanController controller;
      QQmlEngine::setContextForObject(&controller, engine.rootContext());
      controller.setCubit(fixture.cubit.get());
      QSignalSpy finished(&controller, &RescanController::finished);
      controller.componentComplete();
      drainEvents();
      // At 2999 ms the page has not finished; 1 ms later, at exactly 3000 ms, it has, in both
      // rounds.
      clock.advance(2999ms);
      drainEvents();
      QCOMPARE(finished.size(), 0);
      clock.advance(1ms);
      drainEvents();
      QCOMPARE(finished.size(), 1);
    }
    // Only the failing round reports a crash event, and only once.
    QCOMPARE(reports.crashEventNames(), (QStringList{"SpywareRescanError"}));
  }
};

KESTRIX_GUI_TEST(TestSpywareScanModels)

}  // namespace tst_spyware_scan_models

#include "tst_spyware_scan_models.moc"
