#include <QTest>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

#include <qcoro/qcorosignal.h>

#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_flow.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_fixture.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "runner/test_registry.h"

namespace tst_spy_cam_detector {

using namespace kestrix;
using namespace kestrix::mobile;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// Starts `task`; the flag turns true once it has ended.
std::shared_ptr<bool> start(QCoro::Task<> task) {
  auto ended = std::make_shared<bool>(false);
  [](QCoro::Task<> inner, std::shared_ptr<bool> done) -> QCoro::Task<> {
    co_await std::move(inner);
    *done = true;
  }(std::move(task), ended);
  return ended;
}

void settle() {
  for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
}

// The screens as a person meets them: records what opened; the tutorial closes at once with
// the set result (true: "Got it"); the permission sheet stays until the flow closes it or the
// person does (closeSheet()).
class FakeScreens final : public SpyCamDetectorScreens {
 public:

  QStringList shown;
  QVariant tutorialResult = true;
  bool sheetOpen = false;

  void closeSheet() { personCloses_.complete(); }

  QCoro::Task<QVariant> showTutorial(QQuickItem*, bool fromTutorialButton) override {
    shown << (fromTutorialButton ? "help tutorial" : "tutorial");
    co_return tutorialResult;
  }

  QCoro::Task<> showPermissionSheet(QQuickItem*, CompletionSignal& closeRequest) override {
    shown << "permission sheet";
    sheetOpen = true;
    CompletionSignal closed;
    QObject::connect(&closeRequest, &CompletionSignal::completed, &closed, &CompletionSignal::complete);
    QObject::connect(&personCloses_, &CompletionSignal::completed, &closed, &CompletionSignal::complete);
    co_await qCoro(&closed, &CompletionSignal::completed);
    sheetOpen = false;
  }

  QCoro::Task<> showPage(QQuickItem*) override {
    shown << "page";
    co_return;
  }

 private:
  CompletionSignal personCloses_;
};

QStringList addressesOf(const QVariantList& devices) {
  QStringList out;
  for (const QVariant& device : devices) {
    const QVariantMap map = device.toMap();
    out << QStringLiteral("%1 %2").arg(map.value("number").toInt()).arg(map.value("address").toString());
  }
  return out;
}

QStringList pagesOf(const QVariantList& devices) {
  QStringList out;
  for (const QVariant& device : devices) out << device.toMap().value("url").toString();
  return out;
}

}  // namespace

class TestSpyCamDetector : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    f_.emplace();
    flow_.emplace(*f_->repo, *f_->cubit, *f_->dashboard.dashboard, f_->permissions, nullptr, f_->clock);
    screens_.emplace();
  }

  void cleanup() {
    screens_.reset();
    flow_.reset();
    f_.reset();
  }

  // Off Wi-Fi until told otherwise; then the connectivity notifications drive the view.
  void followsTheConnection() {
    SpyCamDetectorCubit& cubit = *f_->cubit;
    QCOMPARE(cubit.view(), QStringLiteral("noWifi"));
    f_->connectivity.setKinds({ConnectionKind::Mobile, ConnectionKind::Wifi});
    settle();
    QCOMPARE(cubit.view(), QStringLiteral("scanning"));
    f_->connectivity.setKinds({ConnectionKind::Mobile});
    settle();
    QCOMPARE(cubit.view(), QStringLiteral("noWifi"));
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()) == false);
    f_->connectivity.setKinds({ConnectionKind::Wifi});
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()));
    QCOMPARE(QCoro::waitFor(cubit.getWiFiName()), QStringLiteral("Home"));
    f_->wifi.setFacts(QStringLiteral("10.0.0.5"), std::nullopt);
    QCOMPARE(QCoro::waitFor(cubit.getWiFiName()), QStringLiteral("__SPYCAM_NEEDS_LOCATION_PERMISSION__"));
    QCOMPARE(cubit.networkName(), QStringLiteral("__SPYCAM_NEEDS_LOCATION_PERMISSION__"));
  }

  // A sweep's devices, grouped and numbered within their group in sweep order; a rescan
  // empties the list and leaves the rest; a sweep that finds nobody means no access.
  void sweepsGroupAndReset() {
    SpyCamDetectorCubit& cubit = *f_->cubit;
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()));
    f_->setNetwork({1, 2, 5, 9, 30}, {2, 30});
    QCoro::waitFor(cubit.scan());
    QCOMPARE(cubit.view(), QStringLiteral("results"));
    QCOMPARE(cubit.state().connectedDevicesList.size(), 5);
    QCOMPARE(addressesOf(cubit.trustedDevices()), (QStringList{"1 10.0.0.1", "2 10.0.0.5", "3 10.0.0.9"}));
    QCOMPARE(addressesOf(cubit.suspiciousDevices()), (QStringList{"1 10.0.0.2", "2 10.0.0.30"}));

    QCOMPARE(pagesOf(cubit.suspiciousDevices()), (QStringList{"http://10.0.0.2", "http://10.0.0.30"}));

    cubit.resetDevicesList();
    QCOMPARE(cubit.view(), QStringLiteral("scanning"));
    QVERIFY(cubit.state().isWiFiEnabled);
    QVERIFY(!cubit.state().noLocalNetworkAccess);

    f_->setNetwork({});
    QCoro::waitFor(cubit.scan());
    QCOMPARE(cubit.view(), QStringLiteral("noAccess"));
    QVERIFY(cubit.state().connectedDevicesList.isEmpty());
  }

  // A device's page is opened on the port the probe found its web server on.
  void aDevicesPageIsOnTheProbedPort() {
    SpyCamDetectorCubit& cubit = *f_->cubit;
    f_->prober.setPort(8080);
    f_->setNetwork({1, 2}, {2});
    QCoro::waitFor(cubit.scan());
    QCOMPARE(pagesOf(cubit.suspiciousDevices()), QStringList{"http://10.0.0.2:8080"});
    QCOMPARE(pagesOf(cubit.trustedDevices()), QStringList{"http://10.0.0.1:8080"});
  }

  // A network that cannot be checked shows as such, not as missing access, told apart only
  // when the phone has no address on it; retrying clears it.
  void aNetworkThatCannotBeChecked_data() {
    QTest::addColumn<std::optional<QString>>("address");
    QTest::addColumn<std::exception_ptr>("sweepFailure");
    QTest::addColumn<QString>("view");
    const std::optional<QString> home(QStringLiteral("10.0.0.5"));
    QTest::newRow("no ICMP socket") << home << std::make_exception_ptr(IcmpUnavailableException("no ICMP socket"))
                                    << "cannotCheck";
    QTest::newRow("no echo request sent")
        << home << std::make_exception_ptr(std::system_error(ENETUNREACH, std::generic_category())) << "cannotCheck";
    QTest::newRow("address not IPv4") << std::optional<QString>(QStringLiteral("fe80::1")) << std::exception_ptr()
                                      << "cannotCheck";
    QTest::newRow("no Wi-Fi address") << std::optional<QString>() << std::exception_ptr() << "noAddress";
  }

  void aNetworkThatCannotBeChecked() {
    QFETCH(std::optional<QString>, address);
    QFETCH(std::exception_ptr, sweepFailure);
    QFETCH(QString, view);
    SpyCamDetectorCubit& cubit = *f_->cubit;
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()));
    f_->wifi.setFacts(address, QStringLiteral("Home"));
    f_->sweeper.setFailure(sweepFailure);
    QCoro::waitFor(cubit.scan());
    QCOMPARE(cubit.view(), view);
    cubit.resetDevicesList();
    QCOMPARE(cubit.view(), QStringLiteral("scanning"));
  }

  // The wait for the return from the settings ends on the next resume only, and clears the
  // no-access flag whatever the person did there.
  void waitsForTheReturnFromTheSettings() {
    SpyCamDetectorCubit& cubit = *f_->cubit;
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()));
    QCoro::waitFor(cubit.scan());
    QCOMPARE(cubit.view(), QStringLiteral("noAccess"));
    const auto first = start(cubit.possibleGrantPermission());
    const auto second = start(cubit.possibleGrantPermission());
    f_->lifecycle.add(AppLifecycleState::inactive);
    f_->lifecycle.add(AppLifecycleState::paused);
    settle();
    QVERIFY(!*first);
    QCOMPARE(cubit.view(), QStringLiteral("noAccess"));
    f_->lifecycle.add(AppLifecycleState::resumed);
    settle();
    QVERIFY(*first && *second);
    QCOMPARE(cubit.view(), QStringLiteral("scanning"));
  }

  // The way in: the tutorial once, the permission sheet only while a permission is missing.
  void opensThroughTheTutorialOnce() {
    const auto firstOpening = start(flow_->toggle(*screens_, nullptr));
    settle();
    QVERIFY(*firstOpening);
    QCOMPARE(screens_->shown, (QStringList{"tutorial", "page"}));
    QVERIFY(f_->dashboard.dashboard->isInfoPopupShown(core::FeatureType::spyCamDetector));

    const auto secondOpening = start(flow_->toggle(*screens_, nullptr));
    settle();
    QVERIFY(*secondOpening);
    QCOMPARE(screens_->shown, (QStringList{"tutorial", "page", "page"}));
    QVERIFY(f_->cubit->state().isWiFiEnabled);  // asked before the page opened
  }

  // The help button's tutorial marks the tutorial seen on "Got it" and opens nothing more.
  void theHelpTutorialAlsoMarksItSeen() {
    const auto help = start(flow_->showHelpTutorial(*screens_, nullptr));
    settle();
    QVERIFY(*help);
    QCOMPARE(screens_->shown, QStringList{"help tutorial"});
    QVERIFY(f_->dashboard.dashboard->isInfoPopupShown(core::FeatureType::spyCamDetector));
  }

  void aTutorialClosedOtherwiseOpensNothing() {
    screens_->tutorialResult = QVariant();
    const auto opening = start(flow_->toggle(*screens_, nullptr));
    settle();
    QVERIFY(*opening);
    QCOMPARE(screens_->shown, QStringList{"tutorial"});
    QVERIFY(!f_->dashboard.dashboard->isInfoPopupShown(core::FeatureType::spyCamDetector));
  }

  // The sheet closes by itself within a second of both permissions being granted, then the
  // page opens; while local-network access is missing every tick probes again.
  void thePermissionSheetClosesOnceBothAreGranted() {
    markTutorialSeen();
    f_->setLocalNetworkGranted(false);
    const auto opening = start(flow_->toggle(*screens_, nullptr));
    settle();
    QCOMPARE(screens_->shown, QStringList{"permission sheet"});
    const qsizetype probes = f_->prober.calls().size();
    f_->clock.advance(1000ms);
    settle();
    f_->clock.advance(1000ms);
    settle();
    QVERIFY(screens_->sheetOpen);
    QCOMPARE(f_->prober.calls().size(), probes + 2);

    f_->setLocalNetworkGranted(true);
    f_->clock.advance(1000ms);
    settle();
    QVERIFY(*opening);
    QVERIFY(!screens_->sheetOpen);
    QCOMPARE(screens_->shown, (QStringList{"permission sheet", "page"}));
  }

  void aPermissionSheetClosedByThePersonOpensNothing() {
    markTutorialSeen();
    f_->permissions.setStatus(Permission::location, PermissionStatus::denied);
    const auto opening = start(flow_->toggle(*screens_, nullptr));
    settle();
    screens_->closeSheet();
    settle();
    QVERIFY(*opening);
    const QStringList journal = f_->permissions.journal();
    f_->permissions.setStatus(Permission::location, PermissionStatus::granted);
    f_->clock.advance(3000ms);
    settle();
    QCOMPARE(f_->permissions.journal(), journal);  // no tick checks any more
    QCOMPARE(screens_->shown, QStringList{"permission sheet"});
  }

 private:
  void markTutorialSeen() { QCoro::waitFor(f_->dashboard.dashboard->setInfoPopupShown(core::FeatureType::spyCamDetector)); }

  std::optional<SpyCamFixture> f_;
  std::optional<SpyCamDetectorFlow> flow_;
  std::optional<FakeScreens> screens_;
};

KESTRIX_CORE_TEST(TestSpyCamDetector)

}  // namespace tst_spy_cam_detector

#include "tst_spy_cam_detector.moc"
