#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/feature_tutorial.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "kestrix_mobile/system_check/system_check_feature.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/jailbreak/recording_jailbreak_detector.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/navigator_scene.h"

namespace tst_system_check_screens {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

constexpr char kPage[] = R"(
import QtQuick
import Kestrix.SystemCheck
SystemCheckPage {
    width: 400; height: 800
    routeArguments: ({ feature: systemCheck, texts: l10n.texts })
}
)";

// The page on a navigator, so that its fix buttons can push the steps pages.
constexpr char kPageOnNavigator[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SystemCheck
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "page"
        routes: ({ page: page })
    }
    Component {
        id: page
        Item { SystemCheckPage { anchors.fill: parent; routeArguments: ({ feature: systemCheck, texts: l10n.texts }) } }
    }
}
)";

// A device whose jailbreak answer (not jailbroken) comes a second later on `clock`.
class SlowJailbreakDetector final : public JailbreakDetector {
 public:
  explicit SlowJailbreakDetector(FakeClock& clock) : clock_(clock) {}
  QCoro::Task<std::optional<bool>> isJailbroken() override {
    co_await clock_.sleep(std::chrono::seconds(1));
    co_return false;
  }

 private:
  FakeClock& clock_;
};

}  // namespace

class TestSystemCheckScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    registerSystemCheckTypes();
    registerSupportTypes(&support_);
  }

  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    fixture_.emplace(clock_);
    records_.emplace(clock_);
    registerDashboardAdapters(*records_);
  }

  void cleanup() {
    scene_.reset();
    feature_.reset();
    cubit_.reset();
    repo_.reset();
    fixture_.reset();
    records_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
    localization_.setLanguageCode(QStringLiteral("en"));
    detector_.setAnswer(false);
    detector_.setFails(false);
    slowVersions_ = false;
    jailbreakDetector_ = &detector_;
  }

  // A full pass: "Learn more", three "Next", then the final button finishes the tutorial
  // and records it as shown, with every step's events in order.
  void aFullPassRecordsTheTutorial() {
    startScene();
    showIfNeed();
    QCOMPARE(step(), QStringLiteral("WhatsDeviceSystemCheck"));
    tap("tutorialLearnMore");
    for (int i = 0; i < 3; ++i) tap("tutorialButton");
    QCOMPARE(step(), QStringLiteral("SystemCheckTutorialStep4"));
    QCOMPARE(scene_->find(QStringLiteral("tutorialProgress"))->property("value").toDouble(), 5.0 / 6);
    QCOMPARE(scene_->find(QStringLiteral("tutorialButton"))->property("text").toString(),
             QStringLiteral("Open Device system check"));
    tap("tutorialButton");
    QTRY_VERIFY(done_);
    QVERIFY(fixture_->dashboard->isInfoPopupShown(FeatureType::deviceCheck));
    QStringList expected{"WhatsDeviceSystemCheckShown", "WhatsDeviceSystemCheckLearnMoreClick"};
    for (int n = 1; n <= 4; ++n) {
      expected << QStringLiteral("SystemCheckTutorialStep%1Shown").arg(n)
               << QStringLiteral("SystemCheckTutorialStep%1ButtonClick").arg(n);
    }
    expected << "ModalBottomSheetClosed";
    QCOMPARE(events(), expected);
  }

  // Closed: not recorded, offered again from the first step; "Check device now" finishes it
  // at once; once recorded, nothing is shown.
  void closingLeavesTheTutorialUnrecorded() {
    startScene();
    showIfNeed();
    tap("tutorialLearnMore");
    tap("tutorialClose");
    QTRY_VERIFY(done_);
    QVERIFY(!fixture_->dashboard->isInfoPopupShown(FeatureType::deviceCheck));

    showIfNeed();
    QCOMPARE(step(), QStringLiteral("WhatsDeviceSystemCheck"));
    tap("tutorialFinish");
    QTRY_VERIFY(done_);
    QVERIFY(fixture_->dashboard->isInfoPopupShown(FeatureType::deviceCheck));
    QVERIFY(events().contains("WhatsDeviceSystemCheckCheckDeviceNowClick"));

    task_.emplace(showAndMark());
    QTRY_VERIFY(done_);
    QCOMPARE(navigator_->depth(), 1);
  }

  // The page follows the checks: out of date with both versions and the fix button, a
  // jailbroken device with its fix button, and both tiles redraw when a scan completes.
  void thePageShowsTheChecksAndRedraws() {
    versions_ = {"17.6"};
    detector_.setAnswer(true);
    makeFeature("iPhone14,2", "17.5");
    QVERIFY2(createScene(kPage), qPrintable(scene_->errors()));
    QCOMPARE(text("checkTileHeader", 0), QStringLiteral("The iOS version is out of date."));
    QVERIFY(text("osUpdateDescription").contains(QStringLiteral(u"Your version: \u206817.5\u2069")));
    QVERIFY(text("osUpdateDescription").contains(QStringLiteral(u"The latest version: \u206817.6\u2069")));
    QVERIFY(scene_->find(QStringLiteral("osUpdateFixButton"))->isVisible());
    QVERIFY(scene_->find(QStringLiteral("jailbreakFixButton"))->isVisible());
    QCOMPARE(cubit_->getIssuesCount(), 2);

    // A check that cannot read the latest version says so, not "out of date" from before.
    versions_ = std::nullopt;
    QVERIFY(taskFailure(repo_->scan()));
    QTRY_COMPARE(text("checkTileHeader", 0), QStringLiteral("The iOS version couldn’t be checked."));
    QVERIFY(!scene_->find(QStringLiteral("osUpdateFixButton"))->isVisible());
    QCOMPARE(cubit_->getIssuesCount(), 1);

    versions_ = {"17.5"};
    detector_.setAnswer(false);
    QSignalSpy states(cubit_.get(), &SystemCheckCubit::stateChanged);
    runScan();
    QTRY_COMPARE(states.size(), 3);
    QCOMPARE(text("checkTileHeader", 0), QStringLiteral("The iOS version is up to date."));
    QVERIFY(!scene_->find(QStringLiteral("osUpdateFixButton"))->isVisible());
    QVERIFY(text("jailbreakDescription").startsWith(QStringLiteral(u"Your phone is running iOS \u206817.5\u2069,")));
  }

  // Both fix pages offer e-mail support under their header ("StepsChat").
  void theFixPagesOfferEmailSupport_data() {
    QTest::addColumn<QString>("fixButton");
    QTest::addColumn<QString>("route");
    QTest::newRow("OS update") << "osUpdateFixButton" << "OsUpdateSteps";
    QTest::newRow("jailbreak") << "jailbreakFixButton" << "JailbreakSteps";
  }
  void theFixPagesOfferEmailSupport() {
    QFETCH(QString, fixButton);
    QFETCH(QString, route);
    versions_ = {"17.6"};
    detector_.setAnswer(true);
    makeFeature("iPhone14,2", "17.5");
    QVERIFY2(createScene(kPageOnNavigator), qPrintable(scene_->errors()));
    scene_->window().show();
    auto* navigator = scene_->find<Navigator>(QStringLiteral("navigator"));
    tap(fixButton.toLatin1().constData());
    QTRY_COMPARE(navigator->currentRouteName(), route);
    QTRY_VERIFY(scene_->shows(QStringLiteral("chatButton")));
    tap("chatButton");
    QVERIFY(events().contains(QStringLiteral("ButtonStepsChatPressed")));
    QTRY_COMPARE(navigator->currentRouteName(), QStringLiteral("EmailSupport"));
  }

  // A jailbreak check that cannot be done shows no verdict: the tile says so in place of
  // "Device isn't jailbroken", the dashboard tile says the check failed rather
  // than "protected", and "Scan again" runs the checks; once the device answers, the page
  // shows the answer and the button goes.
  void aCheckThatCouldNotRunOffersToScanAgain() {
    versions_ = {"17.5"};
    detector_.setFails(true);
    makeFeature("iPhone14,2", "17.5");
    QVERIFY2(createScene(kPage), qPrintable(scene_->errors()));
    scene_->window().show();
    QCOMPARE(text("checkTileHeader", 1), QStringLiteral("The jailbreak check couldn’t be done."));
    QVERIFY(!text("jailbreakDescription").contains(QStringLiteral("isn’t jailbroken")));
    QCOMPARE(feature_->tileLook(), system_check_tile::Look::CheckFailed);

    detector_.setFails(false);
    tap("systemCheckScanAgain");
    QTRY_COMPARE(text("checkTileHeader", 1), QStringLiteral("Device isn’t jailbroken."));
    QVERIFY(!scene_->find(QStringLiteral("systemCheckScanAgain"))->isVisible());
    QVERIFY(events().contains("ButtonSystemCheckScanAgainPressed"));
    QVERIFY(repo_->getLastScanDate().has_value());
    QCOMPARE(feature_->tileLook(), system_check_tile::Look::ProtectedDevice);
  }

  // Until the first checks of the start have ended nothing is known: the dashboard tile reads
  // neither "protected" nor a risk, but as when a scan is recommended.
  void theTileWaitsForTheFirstChecks_data() {
    QTest::addColumn<bool>("slowJailbreak");
    QTest::newRow("the OS-update check") << false;
    QTest::newRow("the jailbreak check") << true;
  }
  void theTileWaitsForTheFirstChecks() {
    QFETCH(bool, slowJailbreak);
    versions_ = {"17.5"};
    slowVersions_ = !slowJailbreak;
    if (slowJailbreak) jailbreakDetector_ = &slowDetector_;
    makeFeature("iPhone14,2", "17.5");
    QCOMPARE(feature_->tileLook(), system_check_tile::Look::ScanRecommended);
    clock_.advance(std::chrono::seconds(1));
    QTRY_COMPARE(feature_->tileLook(), system_check_tile::Look::ProtectedDevice);
  }

  // Both checks' answers against what the dashboard tile, the page and the score say: a risk
  // either check found outranks a check that could not be done, and the tile then names that
  // check; a check that could not be done reads neither as safe nor as a risk (the page's
  // tile has the neutral badge, neither the tick nor the red one), and the page offers to
  // scan again (scanned recently: no scan recommended).
  void aKnownRiskOutranksACheckThatCouldNotRun_data() {
    QTest::addColumn<QString>("os");         // "safe", "risk" or "unchecked"
    QTest::addColumn<QString>("jailbreak");  // the same
    QTest::addColumn<system_check_tile::Look>("look");
    QTest::addColumn<QString>("note");       // below the tile's status
    QTest::addColumn<QStringList>("headers");  // the page's OS and jailbreak tiles
    QTest::addColumn<double>("score");
    using system_check_tile::Look;
    const QString upToDate = QStringLiteral("The iOS version is up to date.");
    const QString outOfDate = QStringLiteral("The iOS version is out of date.");
    const QString osUnchecked = QStringLiteral("The iOS version couldn’t be checked.");
    const QString clean = QStringLiteral("Device isn’t jailbroken.");
    const QString jailbroken = QStringLiteral("Device is jailbroken.");
    const QString jailbreakUnchecked = QStringLiteral("The jailbreak check couldn’t be done.");
    const auto row = [](const char* os, const char* jailbreak, Look look, const QString& note,
                        const QStringList& headers, double score) {
      QTest::addRow("OS %s, jailbreak %s", os, jailbreak) << os << jailbreak << look << note << headers << score;
    };
    row("safe", "safe", Look::ProtectedDevice, {}, {upToDate, clean}, 99.962);
    row("safe", "risk", Look::AtRisk, {}, {upToDate, jailbroken}, 99.962);
    row("safe", "unchecked", Look::CheckFailed, {}, {upToDate, jailbreakUnchecked}, 99.962);
    row("risk", "safe", Look::AtRisk, {}, {outOfDate, clean}, 30.0);
    row("risk", "risk", Look::AtRisk, {}, {outOfDate, jailbroken}, 30.0);
    row("risk", "unchecked", Look::AtRisk, jailbreakUnchecked, {outOfDate, jailbreakUnchecked}, 30.0);
    row("unchecked", "safe", Look::CheckFailed, {}, {osUnchecked, clean}, 99.962);
    row("unchecked", "risk", Look::AtRisk, osUnchecked, {osUnchecked, jailbroken}, 99.962);
    row("unchecked", "unchecked", Look::CheckFailed, {}, {osUnchecked, jailbreakUnchecked}, 99.962);
  }
  void aKnownRiskOutranksACheckThatCouldNotRun() {
    QFETCH(QString, os);
    QFETCH(QString, jailbreak);
    QFETCH(system_check_tile::Look, look);
    QFETCH(QString, note);
    QFETCH(QStringList, headers);
    QFETCH(double, score);
    versions_ = os == "safe" ? std::optional<QString>("17.5") : os == "risk" ? std::optional<QString>("17.6") : std::nullopt;
    detector_.setAnswer(jailbreak == "risk");
    detector_.setFails(jailbreak == "unchecked");
    makeFeature("iPhone14,2", "17.5");
    QVERIFY2(createScene(R"(
import QtQuick
import Kestrix.SystemCheck
Item {
    width: 400; height: 800
    SystemCheckArea { width: 175; feature: systemCheck; texts: l10n.texts }
    SystemCheckPage { y: 240; width: 400; height: 560; routeArguments: ({ feature: systemCheck, texts: l10n.texts }) }
})"),
             qPrintable(scene_->errors()));
    QTRY_COMPARE(feature_->tileLook(), look);
    QCOMPARE(text("systemCheckAreaUncheckedNote"), note);
    QCOMPARE(scene_->find(QStringLiteral("systemCheckAreaUncheckedNote"))->isVisible(), !note.isEmpty());
    QCOMPARE((QStringList{text("checkTileHeader", 0), text("checkTileHeader", 1)}), headers);
    const auto badge = [](const QString& answer) {
      return answer == "safe" ? QStringLiteral("done") : answer == "risk" ? QStringLiteral("critical") : QStringLiteral("warning");
    };
    const QList<QQuickItem*> badges = scene_->root()->findChildren<QQuickItem*>(QStringLiteral("checkTileStatus"));
    QCOMPARE((QStringList{badges[0]->property("status").toString(), badges[1]->property("status").toString()}),
             (QStringList{badge(os), badge(jailbreak)}));
    QCOMPARE(scene_->find(QStringLiteral("systemCheckScanAgain"))->isVisible(),
             os == "unchecked" || jailbreak == "unchecked");
    QCOMPARE(repo_->getScore(), score);
  }

  // The dashboard tile (175 wide on a phone) keeps its "check failed" status on one line in
  // every language, as the English one is.
  void theCheckFailedStatusFitsItsLineInEveryLanguage() {
    versions_ = {"17.5"};
    detector_.setFails(true);
    makeFeature("iPhone14,2", "17.5");
    QVERIFY2(createScene(kPage), qPrintable(scene_->errors()));
    QTRY_COMPARE(feature_->tileLook(), system_check_tile::Look::CheckFailed);
    QVERIFY2(createScene(R"(
import QtQuick
import Kestrix.SystemCheck
SystemCheckArea { width: 175; feature: systemCheck; texts: l10n.texts })"),
             qPrintable(scene_->errors()));
    QQuickItem* status = scene_->find(QStringLiteral("systemCheckAreaSubtitle"));
    for (const QString& language : localization_.supportedLanguages()) {
      localization_.setLanguageCode(language);
      QCOMPARE(status->property("text").toString(), localization_.texts()->systemCheckSubtitleCheckFailed());
      QVERIFY2(status->property("lineCount").toInt() == 1, qPrintable(language));
    }
  }

  // The fix buttons of an out-of-date, jailbroken phone show their whole label in every
  // language, within the button, on a phone 390 wide.
  void theFixButtonsShowTheirWholeLabelInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) QTest::newRow(language) << language;
  }
  void theFixButtonsShowTheirWholeLabelInEveryLanguage() {
    QFETCH(QString, language);
    versions_ = {"17.6"};
    detector_.setFails(false);
    detector_.setAnswer(true);
    makeFeature("iPhone14,2", "17.5");
    localization_.setLanguageCode(language);
    QVERIFY2(createScene(QByteArray(kPage).replace("width: 400", "width: 390")), qPrintable(scene_->errors()));
    for (const char* name : {"osUpdateFixButton", "jailbreakFixButton"}) {
      const QQuickItem* button = scene_->find(QString::fromLatin1(name));
      QVERIFY2(button && button->isVisible(), name);
      const QQuickItem* label = nullptr;
      for (const QQuickItem* item : button->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickText")) label = item;
      }
      QVERIFY2(label, name);
      const QString text = label->property("text").toString();
      QVERIFY2(!text.isEmpty(), name);
      QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
      QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5, qPrintable(text));
      const QRectF box = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
      const qreal top = box.center().y() - label->property("contentHeight").toReal() / 2;
      QVERIFY2(box.left() >= 0 && box.right() <= button->width() && top >= 0 &&
                   top + label->property("contentHeight").toReal() <= button->height(),
               qPrintable(text));
    }
  }

 private:
  void startScene() {
    scene_.emplace(QByteArray(kNavigatorScene));
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    scene_->window().show();
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
  }

  // The scene `qml`, which sees the feature as `systemCheck` and the texts as `l10n`.
  bool createScene(const QByteArray& qml) {
    scene_.emplace();
    scene_->setContextProperty(QStringLiteral("systemCheck"), feature_.get());
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    return scene_->create(qml);
  }

  void showIfNeed() {
    task_.emplace(showAndMark());
    QTRY_VERIFY(scene_->find(QStringLiteral("tutorialStep")));
    QQuickItem* sheet = scene_->find(QStringLiteral("bottomSheet"));
    QTRY_COMPARE(sheet->mapToScene(QPointF(0, sheet->height())).y(), 800.0);
  }

  QCoro::Task<> showAndMark() {
    done_ = false;
    co_await showFeatureTutorialIfNeed(*navigator_, *fixture_->dashboard, FeatureType::deviceCheck,
                                       SystemCheckFeature::tutorialUrl(), localization_.texts());
    done_ = true;
  }

  QCoro::Task<> scanNow() { co_await repo_->scan(); }
  void runScan() {
    std::optional<QCoro::Task<>> scan;
    scan.emplace(scanNow());
    QCoro::waitFor(std::move(*scan));
  }

  // The latest version, after a second on the test's clock while `slowVersions_`.
  QCoro::Task<std::optional<QString>> latest(QString) {
    if (slowVersions_) co_await clock_.sleep(std::chrono::seconds(1));
    const std::optional<QString> version = versions_;
    co_return version;
  }

  void makeFeature(const QString& machine, const QString& osVersion) {
    IosDeviceInfo ios;
    ios.machine = machine;
    hardware_.emplace(PackageInfo{}, DeviceInfo{osVersion, ios}, nullptr);
    repo_ = std::make_unique<DeviceCheckRepo>(
        *hardware_, [this](QString article) { return latest(std::move(article)); }, *jailbreakDetector_,
        records_->openMemoryBox<BaseDashboardSettings>(QStringLiteral("repos_settings_key")), clock_);
    cubit_ = std::make_unique<SystemCheckCubit>(repo_->jailbreakScanner(), repo_->osUpdateScanner(), *repo_);
    feature_ = std::make_unique<SystemCheckFeature>(*cubit_, *fixture_->dashboard);
  }

  QString step() const {
    auto* loader = scene_->find(QStringLiteral("tutorialStep"));
    auto* item = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    return item ? item->property("analyticsName").toString() : QString();
  }

  QString text(const char* objectName, int index = 0) const {
    QList<QQuickItem*> found = scene_->root()->findChildren<QQuickItem*>(QString::fromLatin1(objectName));
    return index < found.size() ? found[index]->property("text").toString() : QString();
  }

  void tap(const char* objectName) {
    QQuickItem* item = scene_->find(QString::fromLatin1(objectName));
    QVERIFY2(item && item->isVisible(), objectName);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
    KitScene::deleteLaterNow();
  }

  QStringList events() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  FakeClock clock_;
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  RecordingUrlLauncher launcher_;
  RecordingClipboard clipboard_;
  EmailSupport support_{launcher_, clipboard_, localization_};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::optional<DashboardFixture> fixture_;
  std::optional<RecordStore> records_;  // the device check's settings box
  RecordingJailbreakDetector detector_;
  SlowJailbreakDetector slowDetector_{clock_};
  // The device the next feature asks.
  JailbreakDetector* jailbreakDetector_ = &detector_;
  std::optional<QString> versions_;
  bool slowVersions_ = false;
  std::optional<HardwareProvider> hardware_;
  std::unique_ptr<DeviceCheckRepo> repo_;
  std::unique_ptr<SystemCheckCubit> cubit_;
  std::unique_ptr<SystemCheckFeature> feature_;
  std::optional<KitScene> scene_;
  Navigator* navigator_ = nullptr;
  bool done_ = false;
  std::optional<QCoro::Task<>> task_;
};

KESTRIX_GUI_TEST(TestSystemCheckScreens)

}  // namespace tst_system_check_screens

#include "tst_system_check_screens.moc"
