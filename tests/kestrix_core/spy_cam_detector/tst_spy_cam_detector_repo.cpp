/*
 * Tests the spy-camera detector repository against recording and simulated connectivity, Wi-Fi,
 * permission, ICMP sweep and HTTP probe services. init builds a new record store and a new set of
 * services for every test and hands them to the repository. Each test drives the repository's
 * coroutines with QCoro::waitFor, then checks the answers and what the services recorded. The
 * cases cover the /24 sweep and the probing order, sweeps that fail or find nothing, the
 * local-network probe, the screens' questions and the constant dashboard score.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <cerrno>
#include <system_error>

#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "platform/async/fake_clock.h"
#include "platform/connectivity/recording_wifi_info.h"
#include "platform/connectivity/simulated_connectivity.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/local_network/recording_http_status_prober.h"
#include "platform/local_network/recording_icmp_sweeper.h"
#include "platform/permissions/recording_permission_service.h"
#include "platform/storage/record_store.h"
#include "runner/test_registry.h"

namespace tst_spy_cam_detector_repo {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

// An outcome for a host that answered the probe: a status code and no failure.
ProbeOutcome status(int code) { return ProbeOutcome{code, std::nullopt}; }
// An outcome with only a failure kind and no status code.
ProbeOutcome failed(ProbeFailure failure) { return ProbeOutcome{std::nullopt, failure}; }
// A default outcome with neither a status nor a failure; the local-network rows treat it as a
// connection that opened.
const ProbeOutcome kOpened{};

// Gives the what() text of the stored exception so that two failures can be compared by message.
QByteArray textOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& thrown) {
    return thrown.what();
  }
  return {};
}

}  // namespace

// Each collaborator sits in a std::optional so that init can build it fresh for every test and
// cleanup can destroy the repository before the store.
class TestSpyCamDetectorRepo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_.emplace();
    store_.emplace(clock_);
    // The store is rooted in the temporary directory, so each test's records go away with that
    // directory.
    store_->init(dir_->path());
    registerDashboardAdapters(*store_);
    // The device starts on Wi-Fi only, so checkWiFiConnection is true until a test changes the
    // kinds.
    connectivity_.emplace(QList<ConnectionKind>{ConnectionKind::Wifi});
    wifi_.emplace(QStringLiteral("10.0.0.5"), QStringLiteral("Home"));
    permissions_.emplace();
    sweeper_.emplace();
    prober_.emplace();
    repo_.emplace(openBoxNow<BaseDashboardSettings>(*store_, QStringLiteral("repos_settings_key")),
                  SpyCamDetectorRepo::Services{*connectivity_, *wifi_, *permissions_, *sweeper_, *prober_}, clock_);
  }

  // The repository goes first because it was given a settings box opened from the store.
  void cleanup() {
    repo_.reset();
    store_.reset();
  }

  // The sweep covers hosts 1 to 255 of the Wi-Fi /24 with a 1 s time-out; the answering
  // hosts are probed one after another in the sweep's order, and only 200 is suspicious.
  void sweepsTheSubnetAndProbesEachAnsweringHostInOrder() {
    // Hosts answer in ascending order, and the probe calls and the device list must keep exactly
    // this order.
    sweeper_->setAnsweringHosts({1, 5, 23, 80, 99, 254});
    prober_->setOutcome(1, status(200));
    prober_->setOutcome(5, status(404));
    prober_->setOutcome(23, status(301));
    prober_->setOutcome(80, failed(ProbeFailure::timedOut));
    prober_->setOutcome(99, status(200));
    prober_->setOutcome(254, failed(ProbeFailure::reset));

    const QList<HostWithStatus> devices = QCoro::waitFor(repo_->getConnectedDevicesList());

    QCOMPARE(sweeper_->requests().size(), 1);
    const IcmpSweepRequest& request = sweeper_->requests().first();
    QCOMPARE(request.subnet.prefix(), QStringLiteral("10.0.0"));
    QCOMPARE(request.firstHost, 1);
    QCOMPARE(request.lastHost, 255);
    // The sweep waits 1000 ms for each echo.
    QCOMPARE(request.timeout, std::chrono::milliseconds(1000));
    QCOMPARE(prober_->calls(), (QStringList{"fetch 10.0.0.1", "fetch 10.0.0.5", "fetch 10.0.0.23", "fetch 10.0.0.80",
                                            "fetch 10.0.0.99", "fetch 10.0.0.254"}));
    QStringList seen;
    for (const HostWithStatus& device : devices) {
      seen << device.host.address + (device.isSuspicious ? " suspicious" : " trusted");
    }
    QCOMPARE(seen, (QStringList{"10.0.0.1 suspicious", "10.0.0.5 trusted", "10.0.0.23 trusted", "10.0.0.80 trusted",
                                "10.0.0.99 suspicious", "10.0.0.254 trusted"}));
    // Two suspicious hosts leave the score at 65, the same constant that scan announces.
    QCOMPARE(repo_->getScore(), 65.0);
  }

  // Nobody answering is an empty list (as without local-network access); a sweep that cannot
  // be made is a failure, not an empty network: nothing is pinged without a usable address,
  // and the device's own sweep failures come through.
  void sweepsThatFindNothing_data() {
    QTest::addColumn<std::optional<QString>>("address");
    QTest::addColumn<std::exception_ptr>("sweepFailure");
    QTest::addColumn<int>("sweeps");
    QTest::addColumn<bool>("fails");
    const std::optional<QString> home(QStringLiteral("192.168.1.23"));
    QTest::newRow("nobody answers") << home << std::exception_ptr() << 1 << false;
    // With no address, or with "null", which is not an address, the repository fails before it
    // sends any sweep request, so the sweep count is 0.
    QTest::newRow("no Wi-Fi address") << std::optional<QString>() << std::exception_ptr() << 0 << true;
    QTest::newRow("not an address") << std::optional<QString>(QStringLiteral("null")) << std::exception_ptr() << 0
                                    << true;
    // Here the sweeper fails after its one request, and its own exception must reach the caller.
    QTest::newRow("no ICMP socket") << home << std::make_exception_ptr(IcmpUnavailableException("no socket")) << 1
                                    << true;
    QTest::newRow("no echo request sent")
        << home << std::make_exception_ptr(std::system_error(ENETUNREACH, std::generic_category())) << 1 << true;
  }

  void sweepsThatFindNothing() {
    QFETCH(std::optional<QString>, address);
    QFETCH(std::exception_ptr, sweepFailure);
    QFETCH(int, sweeps);
    QFETCH(bool, fails);
    wifi_->setFacts(address, QStringLiteral("Home"));
    sweeper_->setFailure(sweepFailure);
    // taskFailure holds the task's exception and is null when the task succeeds.
    const auto failure = taskFailure(repo_->getConnectedDevicesList());
    QCOMPARE(bool(failure), fails);
    // Only the rows with a sweeper failure compare the message text, since the address failures
    // are raised by the repository itself.
    if (sweepFailure) QCOMPARE(textOf(failure), textOf(sweepFailure));
    QCOMPARE(sweeper_->requests().size(), sweeps);
    // No row reaches the HTTP probe, whether it fails or finds nobody.
    QVERIFY(prober_->calls().isEmpty());
  }

  // The local-network probe connects to the device's own address: refused means reachable.
  void localNetworkProbe_data() {
    QTest::addColumn<std::optional<QString>>("address");
    QTest::addColumn<ProbeOutcome>("outcome");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QStringList>("calls");
    const QStringList ownAddress{QStringLiteral("connect 10.0.0.5")};
    QTest::newRow("refused") << std::optional<QString>("10.0.0.5") << failed(ProbeFailure::refused) << true << ownAddress;
    QTest::newRow("opened") << std::optional<QString>("10.0.0.5") << kOpened << false << ownAddress;
    QTest::newRow("time-out") << std::optional<QString>("10.0.0.5") << failed(ProbeFailure::timedOut) << false
                              << ownAddress;
    QTest::newRow("denied") << std::optional<QString>("10.0.0.5") << failed(ProbeFailure::accessDenied) << false
                            << ownAddress;
    // With no address nothing is connected, yet the answer is granted, and the outcome goes
    // unused.
    QTest::newRow("no address: no traffic") << std::optional<QString>() << kOpened << true << QStringList();
  }

  void localNetworkProbe() {
    QFETCH(std::optional<QString>, address);
    QFETCH(ProbeOutcome, outcome);
    QFETCH(bool, granted);
    QFETCH(QStringList, calls);
    wifi_->setFacts(address, std::nullopt);
    // The outcome is keyed by host 5, the last octet of the device's own address 10.0.0.5.
    prober_->setOutcome(5, outcome);
    // Only a refused connection means local-network access was granted; opened, time-out and
    // denied all give false.
    QCOMPARE(QCoro::waitFor(repo_->requestLocalNetworkPermissionIos()), granted);
    QCOMPARE(prober_->calls(), calls);
  }

  void answersTheQuestionsOfTheScreens() {
    QVERIFY(QCoro::waitFor(repo_->checkWiFiConnection()));
    connectivity_->setKinds({ConnectionKind::Mobile});
    QVERIFY(!QCoro::waitFor(repo_->checkWiFiConnection()));
    connectivity_->setKinds({ConnectionKind::Mobile, ConnectionKind::Wifi});
    QVERIFY(QCoro::waitFor(repo_->checkWiFiConnection()));

    QCOMPARE(QCoro::waitFor(repo_->getWifiName()), QStringLiteral("Home"));
    wifi_->setFacts(QStringLiteral("10.0.0.5"), std::nullopt);
    // With no network name, the call returns this marker string and does not fail.
    QCOMPARE(QCoro::waitFor(repo_->getWifiName()), QStringLiteral("__SPYCAM_NEEDS_LOCATION_PERMISSION__"));

    QVERIFY(!QCoro::waitFor(repo_->isLocationPermissionGranted()));
    // Checking the location permission reads its status and shows no prompt.
    QCOMPARE(permissions_->promptsShown(Permission::location), 0);
    permissions_->setStatus(Permission::location, PermissionStatus::granted);
    QVERIFY(QCoro::waitFor(repo_->isLocationPermissionGranted()));
    // Once the status is granted, the request also answers true.
    QVERIFY(QCoro::waitFor(repo_->requestLocationPermission()));
  }

  // The feature's part in the dashboard: a constant score, announced by scan, no facts and
  // no scan date.
  void reportsAConstantScore() {
    QCOMPARE(repo_->featureType(), FeatureType::spyCamDetector);
    QCOMPARE(repo_->getAdditionalChatData(), nlohmann::ordered_json::object());
    QList<double> scores;
    repo_->listenScore(this, [&](double score) { scores.append(score); });
    QCoro::waitFor(repo_->scan());
    // Score listeners are called through the event loop, so pending events are processed before
    // the list is compared.
    QCoreApplication::processEvents();
    QCOMPARE(scores, (QList<double>{65.0}));
    // This feature keeps no scan date.
    QVERIFY(!repo_->getLastScanDate());
  }

 private:
  // The clock is declared first, so it is destroyed last, after the store built from it.
  FakeClock clock_;
  std::optional<QTemporaryDir> dir_;
  std::optional<RecordStore> store_;
  std::optional<SimulatedConnectivity> connectivity_;
  std::optional<RecordingWifiInfo> wifi_;
  std::optional<RecordingPermissionService> permissions_;
  std::optional<RecordingIcmpSweeper> sweeper_;
  std::optional<RecordingHttpStatusProber> prober_;
  std::optional<SpyCamDetectorRepo> repo_;
};

KESTRIX_CORE_TEST(TestSpyCamDetectorRepo)

}  // namespace tst_spy_cam_detector_repo

#include "tst_spy_cam_detector_repo.moc"
