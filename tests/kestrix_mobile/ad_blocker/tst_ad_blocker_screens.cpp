/*
 * Loads a QML scene with the ad blocker tile on the home page of a navigator, then taps through
 * it. It checks routing to the page and to the setup guide, the tile's text, colour and spinner,
 * the page's cards and the message bar. init() builds a fixture for each test; start() builds the
 * holder from a snapshot and waits for its first refresh to settle. Only then does start() create
 * AdBlockerScreens and the scene, which reach the screens and texts as context properties. The
 * fixture's fake clock drives the guide's polling.
 */
#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>

#include "kestrix_mobile/ad_blocker/ad_blocker_fixture.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_screens.h"
#include "kestrix_mobile/ad_blocker/register_ad_blocker_types.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_ad_blocker_screens {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// The tile on the first page of a navigator, as on the dashboard.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.AdBlocker
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: home })
    }
    Component { id: home; Item { AdBlockerArea { width: 400; screens: adBlocker; texts: l10n.texts } } }
}
)";

}  // namespace

class TestAdBlockerScreens : public QObject {
  Q_OBJECT

 private slots:
  // Registered once, before any scene imports the Kestrix modules.
  void initTestCase() { registerAdBlockerTypes(); }

  void init() {
    // The fake animator is installed before any scene exists and removed in cleanup().
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    // Each test starts from a fresh fixture, so host calls and settings do not carry over.
    fixture_.emplace();
  }

  void cleanup() {
    // Torn down in reverse dependency order: the scene uses the screens and the texts, the screens
    // use the holder, and the fixture owns the holder.
    scene_.reset();
    screens_.reset();
    fixture_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // Switched on from the tile while Safari's extension is off, the guide opens; it asks the
  // phone every 3 seconds and closes itself once the extension is on, and then stops asking.
  void theGuideOpensFromTheTileAndClosesOnceTheExtensionIsOn() {
    start(R"({"isEnabled": false})");
    // Switching on from the tile while the extension is off opens the guide, and the tile shows
    // "needs setup".
    tap("adBlockerAreaSwitch");
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlockerSetup"));
    QCOMPARE(text("adBlockerAreaStatus"), QStringLiteral("needs setup"));
    QCOMPARE(analytics_->tracked().front().name, QStringLiteral("ButtonEnableAdBlockerPressed"));

    fixture_->host.calls.clear();
    // Advancing the fake clock by one 3 s interval makes the guide poll once; the guide stays open
    // while the extension is off.
    fixture_->clock.advance(3s);
    QTRY_COMPARE(fixture_->host.methods(), QStringList{"getStatus"});
    QCOMPARE(navigator_->depth(), 2);
    fixture_->extensionOn = true;
    // The next poll sees the extension on, switches the blocker on with "enable" and closes the
    // guide, leaving only the home page.
    fixture_->clock.advance(3s);
    QTRY_COMPARE(navigator_->depth(), 1);
    QCOMPARE(fixture_->host.methods(), (QStringList{"getStatus", "getStatus", "enable"}));
    QTRY_COMPARE(text("adBlockerAreaStatus"), QStringLiteral("is on"));
    fixture_->host.calls.clear();
    // Three more intervals with no calls show that polling stopped when the guide closed.
    fixture_->clock.advance(9s);
    QTest::qWait(20);
    QVERIFY(fixture_->host.calls.isEmpty());
  }

  // The card opens the guide while setup is needed and the page otherwise; switching on
  // from the page's status card opens nothing.
  void theCardOpensTheGuideOnlyWhileSetupIsNeeded() {
    start(R"({"isEnabled": false})");
    // With the wish off the status is "disabled", so the card opens the page, not the guide.
    tap("adBlockerAreaCard");
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlocker"));
    // Switching on from the page while the extension is off leaves the user on the page and shows
    // the setup banner there.
    tap("adBlockerPageSwitch");
    QTRY_COMPARE(fixture_->cubit->statusName(), QStringLiteral("extensionOff"));
    QTest::qWait(20);
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlocker"));
    QVERIFY(scene_->find(QStringLiteral("adBlockerSetupBanner"))->isVisible());
    QVERIFY(navigator_->pop());
    QTRY_COMPARE(navigator_->depth(), 1);
    // Now that setup is needed, the same card opens the guide.
    tap("adBlockerAreaCard");
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlockerSetup"));
  }

  // The tile's status line and its colour for each state; while a switch runs, a spinner
  // stands in for the switch.
  void theTileSaysTheStatus_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<bool>("extensionOn");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("switchHeld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The tile's colour for "is off" and both in-progress rows.
    const QColor grey = QColor::fromRgbF(0x15 / 255.0, 0x1D / 255.0, 0x51 / 255.0, 0.7);
    QTest::newRow("on") << QByteArray(R"({"isEnabled": true})") << true << QString() << false << "is on" << QColor("#007A73");
    QTest::newRow("off") << QByteArray(R"({"isEnabled": false})") << true << QString() << false << "is off" << grey;
    QTest::newRow("needs setup") << QByteArray(R"({"isEnabled": true})") << false << QString() << false << "needs setup"
                                 << QColor("#A84E20");
    QTest::newRow("failed switch") << QByteArray(R"({"isEnabled": true})") << true << "busy" << false << "error"
                                   << QColor("#C0392B");
    QTest::newRow("turning on") << QByteArray(R"({"isEnabled": false})") << true << QString() << true
                                << "turning on…" << grey;
    QTest::newRow("turning off") << QByteArray(R"({"isEnabled": true})") << true << QString() << true
                                 << "turning off…" << grey;
  }
  void theTileSaysTheStatus() {
    QFETCH(QByteArray, snapshot);
    QFETCH(bool, extensionOn);
    QFETCH(QString, failure);
    QFETCH(bool, switchHeld);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    fixture_->extensionOn = extensionOn;
    start(snapshot.constData());
    if (!failure.isEmpty()) {
      fixture_->failure = failure;
      // For the failing row, a switch is run to its end first, so the tile starts from the "error"
      // state.
      QVERIFY(runTaskToEnd(fixture_->cubit->toggle(true)));
    }
    // Only the in-progress rows hold the host, so the tapped switch stays in flight while the tile
    // is checked.
    fixture_->host.held = switchHeld;
    if (switchHeld) tap("adBlockerAreaSwitch");
    QTRY_COMPARE(this->text("adBlockerAreaStatus"), text);
    QCOMPARE(scene_->find(QStringLiteral("adBlockerAreaStatus"))->property("color").value<QColor>().rgba(), colour.rgba());
    QCOMPARE(scene_->find(QStringLiteral("adBlockerAreaBusy"))->isVisible(), switchHeld);
    QCOMPARE(scene_->find(QStringLiteral("adBlockerAreaSwitch"))->isVisible(), !switchHeld);
    // Released so no call is left pending when cleanup() destroys the fixture.
    fixture_->host.release();
    QTRY_VERIFY(!fixture_->cubit->isBusy());
  }

  // What the page shows for the wish and the phone's report.
  void thePageFollowsTheState_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<bool>("extensionOn");
    QTest::addColumn<qint64>("rules");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("rulesCard");
    QTest::addColumn<bool>("updateButton");
    QTest::newRow("wished on, extension off") << QByteArray(R"({"isEnabled": true})") << false << qint64(0)
                                              << true << false << false;
    // Wished on with the extension on, the first refresh sends "enable", which loads 52 rules, so
    // the rules card shows although the row starts with none.
    QTest::newRow("on") << QByteArray(R"({"isEnabled": true})") << true << qint64(0) << false << true << true;
    // Rules left over from earlier show the card, but there is no update button while blocking is
    // not wished.
    QTest::newRow("not wished, rules left") << QByteArray(R"({"isEnabled": false})") << true << qint64(52)
                                            << false << true << false;
    QTest::newRow("not wished, no rules") << QByteArray(R"({"isEnabled": false})") << true << qint64(0)
                                          << false << false << false;
  }
  void thePageFollowsTheState() {
    QFETCH(QByteArray, snapshot);
    QFETCH(bool, extensionOn);
    QFETCH(qint64, rules);
    QFETCH(bool, banner);
    QFETCH(bool, rulesCard);
    QFETCH(bool, updateButton);
    fixture_->extensionOn = extensionOn;
    fixture_->rules = rules;
    start(snapshot.constData());
    openPage();
    QCOMPARE(scene_->find(QStringLiteral("adBlockerSetupBanner"))->isVisible(), banner);
    QCOMPARE(scene_->find(QStringLiteral("adBlockerRulesCard"))->isVisible(), rulesCard);
    QCOMPARE(scene_->find(QStringLiteral("adBlockerUpdateRules"))->isVisible(), updateButton);
  }

  // "Update rules" and "I've enabled it" say how it went for 4 seconds.
  void theButtonsSayHowItWent() {
    fixture_->extensionOn = true;
    start(R"({"isEnabled": true})");
    openPage();
    tap("adBlockerUpdateRules");
    QTRY_COMPARE(text("adBlockerMessageText"), QStringLiteral("Blocking rules are up to date"));
    QVERIFY(scene_->find(QStringLiteral("adBlockerMessageBar"))->isVisible());
    // The bar hides after its 4 seconds; 6000 ms leaves room over QTRY's default 5 s limit.
    QTRY_VERIFY_WITH_TIMEOUT(!scene_->find(QStringLiteral("adBlockerMessageBar"))->isVisible(), 6000);
    QVERIFY(navigator_->pop());
    QTRY_COMPARE(navigator_->depth(), 1);

    fixture_->extensionOn = false;
    // The holder still shows "enabled" here, so the card would open the page; the guide is opened
    // directly instead.
    QVERIFY(screens_->openSetup(scene_->find(QStringLiteral("adBlockerArea")), localization_.texts()));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlockerSetup"));
    tap("adBlockerSetupDone");
    QTRY_COMPARE(text("adBlockerMessageText"),
                 QStringLiteral("The extension is still off. Check Safari settings and try again."));
    fixture_->extensionOn = true;
    fixture_->failure = QStringLiteral("rules_write_failed");
    tap("adBlockerSetupDone");
    QTRY_COMPARE(text("adBlockerMessageText"),
                 QStringLiteral("Safari couldn't load the blocking rules. Please try again in a minute."));
    QVERIFY(analytics_->tracked().back().name == QLatin1String("AdBlockerToggleFailed"));

    // A guide closed before its switch has settled is not called when it settles.
    fixture_->extensionOn = false;
    fixture_->failure.reset();
    fixture_->host.held = true;
    tap("adBlockerSetupDone");
    // The guide's switch is now held in flight before the guide is closed.
    QTRY_VERIFY(fixture_->cubit->isBusy());
    QVERIFY(navigator_->pop());
    QTRY_COMPARE(navigator_->depth(), 1);
    // Flushes deferred deletions so the closed guide's page is really gone before the switch
    // settles.
    KitScene::deleteLaterNow();
    QVERIFY(!scene_->find(QStringLiteral("AdBlockerSetupPage")));
    fixture_->host.release();
    QTRY_VERIFY(!fixture_->cubit->isBusy());
    // A handler run on the closed guide would log a QML fault, which fails the test.
    QCoreApplication::processEvents();
  }

 private:
  void start(const char* snapshot) {
    fixture_->makeCubit(snapshot);
    // Waits for the first refresh to reach the host and end, then a little more, so the screens
    // start over a settled state.
    QTRY_VERIFY(!fixture_->host.calls.isEmpty());
    QVERIFY(QTest::qWaitFor([this] { return !fixture_->cubit->isBusy(); }));
    QTest::qWait(20);
    // The screens get the holder and the fake clock, which times the guide's polling.
    screens_.emplace(*fixture_->cubit, fixture_->clock);
    scene_.emplace();
    scene_->setContextProperty(QStringLiteral("adBlocker"), &*screens_);
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    scene_->window().show();
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
    QVERIFY(navigator_);
  }

  // Runs `task` on the event loop until it ends; false when it did not end in time.
  static bool runTaskToEnd(QCoro::Task<> task) {
    auto done = std::make_shared<bool>(false);
    // The wrapper coroutine runs until its first suspension and then sets `done` once `task` has
    // ended.
    [](QCoro::Task<> task, std::shared_ptr<bool> done) -> QCoro::Task<> {
      co_await std::move(task);
      *done = true;
    }(std::move(task), done);
    // qWaitFor's default limit of 5 s bounds the wait.
    return QTest::qWaitFor([done] { return *done; });
  }

  void openPage() {
    screens_->openPage(scene_->find(QStringLiteral("adBlockerArea")), localization_.texts());
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AdBlocker"));
  }

  QString text(const char* objectName) const {
    QQuickItem* item = scene_->find(QString::fromLatin1(objectName));
    // Empty while the item is missing, so a QTRY_COMPARE on it keeps waiting until the item
    // appears.
    return item ? item->property("text").toString() : QString();
  }

  void tap(const char* objectName) {
    QQuickItem* item = scene_->find(QString::fromLatin1(objectName));
    QVERIFY2(item, objectName);
    // Waits until the item is shown, then clicks its centre mapped into the window's coordinates.
    QTRY_VERIFY(item->isVisible());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  std::shared_ptr<RecordingAnalyticsService> analytics_;
  // Optional so that init() and start() can build each of these anew per test and cleanup() can
  // drop them in order.
  std::optional<AdBlockerFixture> fixture_;
  std::optional<AdBlockerScreens> screens_;
  kestrix::l10n::LocalizationScope localization_;
  std::optional<KitScene> scene_;
  // Set by start(), and valid only while scene_ holds the scene.
  Navigator* navigator_ = nullptr;
};

KESTRIX_GUI_TEST(TestAdBlockerScreens)

}  // namespace tst_ad_blocker_screens

#include "tst_ad_blocker_screens.moc"
