/*
 * Tests the detector that probes each catalogue entry's URL scheme through a URL launcher, in
 * catalogue order, and turns installed entries into scanned apps. The launcher's openable schemes
 * decide what is installed, and a report recorder captures analytics and crash reports. Tests
 * cover the class mapping and ignore handling, the events each scan tracks, single-app lookup and
 * installed checks, shared bundle ids, an empty catalogue, a broken icon and a failing launcher.
 */
#include <QTest>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/catalogue_fixture.h"
#include "kestrix_core/spyware_scan/ios_scan_helper.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "platform/support/recorded_reports.h"
#include "runner/test_registry.h"

namespace tst_ios_scan_helper {

using namespace kestrix::core;
using namespace kestrix::platform;

class TestIosScanHelper : public QObject {
  Q_OBJECT

 private slots:
  // Classes come from the exact catalogue texts; ignored apps are ignoreList whatever their
  // class; apps not installed are absent; probes go one by one in catalogue order.
  void scanClassifiesInstalledAppsInCatalogueOrder() {
    kestrix::testing::RecordedReports reports;
    // "absent" is not openable, so its probe answers false and it is left out of the results.
    RecordingUrlLauncher launcher({"dang", "par", "cased", "susp", "plain", "ignoredok"});
    IosScanHelper helper({catalogueEntry("dang", "dangerous"), catalogueEntry("absent", "dangerous"),
                          catalogueEntry("par", "parental"), catalogueEntry("cased", "Parental"),
                          catalogueEntry("susp", "suspicious"), catalogueEntry("plain", "other"),
                          catalogueEntry("ignoredok", "other")},
                         launcher);

    // The ignored list holds bundle ids; "absent" is ignored but not installed, so it still does
    // not appear.
    const auto found = QCoro::waitFor(helper.scan({"com.example.ignoredok", "com.example.absent"}));

    QList<std::pair<QString, ScanItemType>> got;
    for (const auto& app : found) got.append({app.name, app.type});
    // Only the exact lowercase texts "dangerous" and "parental" give a risky class; "Parental",
    // "suspicious" and "other" all become ok.
    QCOMPARE(got, (QList<std::pair<QString, ScanItemType>>{{"dang", ScanItemType::dangerous},
                                                          {"par", ScanItemType::parentalControl},
                                                          {"cased", ScanItemType::ok},
                                                          {"susp", ScanItemType::ok},
                                                          {"plain", ScanItemType::ok},
                                                          {"ignoredok", ScanItemType::ignoreList}}));
    QStringList probes;
    for (const QUrl& url : launcher.queries()) probes << url.toString();
    // Every entry is probed, installed or not, as its bare scheme followed by a colon.
    QCOMPARE(probes, (QStringList{"dang:", "absent:", "par:", "cased:", "susp:", "plain:", "ignoredok:"}));

    const ScannedApplication& first = found.first();
    // The icon holds the decoded base64 bytes, not the text.
    QCOMPARE(first.icon, QByteArray("icon of dang"));
    // Each risk keeps its name and description; the catalogue risk id is dropped.
    QCOMPARE(first.risks, (QList<ScannedApplicationRisk>{{"Risk of dang", "Explained"}}));
    QVERIFY(first.permissions.isEmpty());

    // The events carry name, bundle id and class, never the icon.
    const auto& tracked = reports.analytics->tracked();
    // A scan tracks exactly two events; here the first carries an empty "apps" list and the second
    // all six results.
    QCOMPARE(tracked.size(), size_t(2));
    QCOMPARE(tracked[0].name, QString("scan ios"));
    QCOMPARE(tracked[0].properties.dump(), std::string(R"({"apps":[]})"));
    QCOMPARE(tracked[1].properties["apps after"].size(), size_t(6));
    // The class is written as its "ScanItemType." prefixed text.
    QCOMPARE(tracked[1].properties["apps after"][0].dump(),
             std::string(R"({"name":"dang","bundleId":"com.example.dang","type":"ScanItemType.dangerous"})"));
  }

  void edgeCatalogues() {
    kestrix::testing::RecordedReports reports;
    RecordingUrlLauncher launcher({"twin", "other"});
    // Two entries with one bundle id: each iteration finds the first.
    auto second = catalogueEntry("other", "parental", "Second");
    second.bundleId = "com.example.twin";
    // Both schemes open, so both entries are found, but the second result takes name and class
    // from the first entry with that bundle id.
    IosScanHelper twins({catalogueEntry("twin", "dangerous", "First"), second}, launcher);
    const auto found = QCoro::waitFor(twins.scan({}));
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[1].name, QString("First"));
    QCOMPARE(found[1].type, ScanItemType::dangerous);

    IosScanHelper empty({}, launcher);
    QVERIFY(QCoro::waitFor(empty.scan({})).isEmpty());
    // Four events for two scans: the empty catalogue still tracks its two.
    QCOMPARE(reports.analytics->tracked().size(), size_t(4));
  }

  void singleAppAndInstalledCheck() {
    kestrix::testing::RecordedReports reports;
    RecordingUrlLauncher launcher({"dang"});
    IosScanHelper helper({catalogueEntry("dang", "dangerous"), catalogueEntry("gone", "parental")}, launcher);

    const auto single = QCoro::waitFor(helper.scanSingleApp("com.example.dang"));
    QVERIFY(single && single->type == ScanItemType::dangerous);
    // A catalogue app that is not installed and a bundle id not in the catalogue both give
    // nullopt.
    QVERIFY(!QCoro::waitFor(helper.scanSingleApp("com.example.gone")));
    QVERIFY(!QCoro::waitFor(helper.scanSingleApp("com.example.unknown")));

    ScannedApplication unknown;
    unknown.bundleId = "com.example.unknown";
    // An app missing from the catalogue reads as not installed and tracks no event.
    QVERIFY(!QCoro::waitFor(helper.isAppInstalled(unknown)));
    QVERIFY(reports.analytics->tracked().empty());
    // A catalogued app is probed live, so the answer follows the launcher's current schemes, and
    // each check tracks its result.
    QVERIFY(QCoro::waitFor(helper.isAppInstalled(*single)));
    launcher.setOpenableSchemes({});
    QVERIFY(!QCoro::waitFor(helper.isAppInstalled(*single)));
    const auto& tracked = reports.analytics->tracked();
    QCOMPARE(tracked.size(), size_t(2));
    QCOMPARE(tracked[0].name, QString("isAppInstalled"));
    QCOMPARE(tracked[0].properties.dump(), std::string(R"({"isInstalled":true})"));
    QCOMPARE(tracked[1].properties.dump(), std::string(R"({"isInstalled":false})"));
  }

  // A broken icon leaves that result without one, is reported once, and the scan goes on;
  // a failing platform query fails the scan.
  void failures() {
    kestrix::testing::RecordedReports reports;
    RecordingUrlLauncher launcher({"broken", "fine"});
    auto broken = catalogueEntry("broken", "dangerous");
    // '*' is not a base64 character, so this icon fails to decode.
    broken.imageBase64 = "not*base64";
    IosScanHelper helper({broken, catalogueEntry("fine", "parental")}, launcher);

    // The same broken entry is scanned twice to show its report is not repeated.
    for (int round = 0; round < 2; ++round) {
      const auto found = QCoro::waitFor(helper.scan({}));
      QCOMPARE(found.size(), 2);
      QCOMPARE(found[0].icon, std::nullopt);
      QVERIFY(found[1].icon.has_value());
    }
    // Reports arrive through the event loop, so they are drained before counting.
    drainEvents();
    QCOMPARE(reports.reporter->events().size(), 1);
    QVERIFY(reports.reporter->events()[0].event.message.contains("com.example.broken"));

    launcher.setFails(true);
    // A launcher failure ends the scan with a failed task rather than an empty result.
    QVERIFY(taskFailure(helper.scan({})));
  }
};

KESTRIX_CORE_TEST(TestIosScanHelper)

}  // namespace tst_ios_scan_helper

#include "tst_ios_scan_helper.moc"
