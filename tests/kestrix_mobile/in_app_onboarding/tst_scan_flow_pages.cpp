/*
 * GUI tests for the scan flow's QML pages and the questionnaire pages, run in a KitScene whose
 * root stands in for the onboarding and scan-flow objects. A FakeClock serves as the engine's UI
 * clock, so the scanning page's timed steps move only when a test calls advance, and a fake route
 * animator drives the navigator. Tests open pages through the scene's own open function. They then
 * read the navigator's current route, what the stub objects recorded, and the events gathered both
 * from the onboarding stub and from the recording analytics service. Every test gets a new scene,
 * clock and analytics service in init, and cleanup tears them down.
 */
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "kestrix_mobile/in_app_onboarding/register_in_app_onboarding_types.h"
#include "kestrix_mobile/in_app_onboarding/scan_flow_timer.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_scan_flow_pages {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using std::chrono::milliseconds;

namespace {

// The scan flow's pages over a navigator, with the onboarding and the scan flow as the pages
// see them: what they were asked and what they answer (`emailOutcome` for the e-mail check).
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.InAppOnboarding
Item {
    id: scene
    width: 390; height: 844
    property var texts: l10n.texts
    property QtObject onboarding: QtObject {
        property bool scanFlowEnabled: true
        property var events: []
        property int scans: 0
        property bool scanRunning: false
        function track(name, properties) { events = events.concat([name]) }
        function startScan() { scans += 1 }
        function foundApps() { return [] }
        function openSignIn(from, signUp) {}
    }
    property QtObject scanFlow: QtObject {
        property int locationIssues: 0
        property string emailOutcome: "failed"
        property var checked: []
        // The location lookup, answered by the test.
        property QtObject lookup: QtObject {
            property bool settled: false
            property bool hasFailed: false
            property var result: null
            function whenSettled(owner, callback) {
                if (settled) callback()
                else settledChanged.connect(callback)
            }
        }
        function userLocation() { return lookup }
        function setHasLocationIssue() { locationIssues += 1 }
        function scanEmail(email) {
            checked = checked.concat([email])
            return { settled: true, hasFailed: false, whenSettled: function(owner, callback) { callback() },
                     result: { outcome: emailOutcome, breachesCount: 3, visibleItems: ["PASSWORD", "cc_number", "cc_last_four", "zodiac"] } }
        }
        function emailIsNotStored() { return true }
        function scanItems(texts) { return [] }
    }
    function open(file, route) {
        return navigator.pushPage("qrc:/Kestrix/InAppOnboarding/" + file + ".qml", route,
                                  { onboarding: scene.onboarding, scanFlow: scene.scanFlow, texts: scene.texts })
    }
    Navigator {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page, other: page, first: first })
    }
    Component { id: page; Item {} }
    Component {
        id: first
        InAppOnboardingPage1 { onboarding: scene.onboarding; scanFlow: scene.scanFlow; texts: scene.texts }
    }
}
)";

}  // namespace

class TestScanFlowPages : public QObject {
  Q_OBJECT

 private slots:
  // Registered once, before any scene is built, because the scene imports Kestrix.InAppOnboarding.
  void initTestCase() { registerInAppOnboardingTypes(); }

  void init() {
    // The default animator is global, so it is set before the scene exists and reset again in
    // cleanup.
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    // A fresh recording service each test, so events() sees only the button events of the current
    // test.
    installAnalyticsService(analytics_);
    clock_ = std::make_unique<FakeClock>();
    scene_ = std::make_unique<KitScene>();
    // Tied to this scene's engine before create, so the pages' timers read the fake clock from the
    // start.
    kestrix::shared_ui::setUiClock(scene_->engine(), clock_.get());
    // Must be set before create: the scene's root binds texts to l10n.texts.
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    // On failure the message carries the scene's QML errors.
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
    // Sized to the root item's 390x844 and waited on until exposed, so taps land on visible items.
    scene_->window().resize(390, 844);
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }

  void cleanup() {
    // The scene goes first, so no page outlives the analytics service or the animator it was built
    // with.
    scene_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // "Sign up" on the first page opens the scan flow when it is enabled, else the questionnaire.
  void signUpOpensTheVariantOfTheInstall_data() {
    QTest::addColumn<bool>("scanFlowEnabled");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("events");
    // Both variants log the same two events on page 1, then the shown event of whichever page
    // opens next.
    QTest::newRow("scan flow") << true << "InAppScanFlowPage2"
                               << QStringList{"InAppOnboardingPage1Shown", "InAppOnboardingGetStarted",
                                              "InAppScanFlowPage2Shown"};
    QTest::newRow("questionnaire") << false << "InAppOnboardingPage2"
                                   << QStringList{"InAppOnboardingPage1Shown", "InAppOnboardingGetStarted",
                                                  "InAppOnboardingPage2Shown"};
  }
  void signUpOpensTheVariantOfTheInstall() {
    QFETCH(bool, scanFlowEnabled);
    QFETCH(QString, next);
    QFETCH(QStringList, events);
    // Set on the stub before page 1 is pushed, so the page reads the chosen value when the button
    // is tapped.
    scene_->root()->property("onboarding").value<QObject*>()->setProperty("scanFlowEnabled", scanFlowEnabled);
    navigator_->pushNamedPage(QStringLiteral("first"));
    // Wait until the button is shown before tapping it, because the push goes through the
    // animator.
    QTRY_VERIFY(scene_->shows(QStringLiteral("onboardingSignUpButton")));
    QVERIFY(scene_->tap(QStringLiteral("onboardingSignUpButton")));
    QTRY_COMPARE(navigator_->currentRouteName(), next);
    QCOMPARE(scene_->root()->property("onboarding").value<QObject*>()->property("events").toStringList(), events);
  }

  // The scanning page asks the location question after 11 s and the e-mail question 2.5 s
  // after that answer, however long the question stayed open; 1.5 s after the e-mail answer
  // it opens the e-mail check (Yes) or the processing page (No).
  void theScanningPageAsksThenMovesOn_data() {
    QTest::addColumn<QString>("locationAnswer");
    QTest::addColumn<int>("locationOpenFor");
    QTest::addColumn<QString>("emailAnswer");
    QTest::addColumn<int>("locationIssues");
    QTest::addColumn<QString>("next");
    // Columns: the tapped answers, how long the location question stays open before its answer,
    // how many times setHasLocationIssue ran, and the page that ends up opened. The e-mail answer
    // alone picks that page.
    QTest::newRow("yes, yes") << "Yes" << 0 << "Yes" << 1 << "InAppScanFlowPage3";
    QTest::newRow("no, no") << "No" << 0 << "No" << 0 << "InAppScanFlowPage6";
    // The location question stays open 60000 ms, yet the e-mail question still comes 2500 ms after
    // the answer. The wait is counted from the answer, not from when the question appeared.
    QTest::newRow("question left open a minute") << "No" << 60000 << "Yes" << 0 << "InAppScanFlowPage3";
    QTest::newRow("location yes, e-mail no") << "Yes" << 0 << "No" << 1 << "InAppScanFlowPage6";
  }
  void theScanningPageAsksThenMovesOn() {
    QFETCH(QString, locationAnswer);
    QFETCH(int, locationOpenFor);
    QFETCH(QString, emailAnswer);
    QFETCH(int, locationIssues);
    QFETCH(QString, next);
    open("InAppScanFlowPage2");
    // Opening the scanning page starts exactly one scan through the onboarding.
    QCOMPARE(scene_->root()->property("onboarding").value<QObject*>()->property("scans").toInt(), 1);

    QObject* lookup = scanFlow()->property("lookup").value<QObject*>();
    // The lookup is settled before the 11 s mark, so the question can show at once, with the city
    // and the country in its title.
    lookup->setProperty("result", QVariantMap{{"city", "Lyon"}, {"country", "France"}});
    lookup->setProperty("settled", true);
    // 10999 ms, then 1 ms more: the question must not show a millisecond early, and must show at
    // exactly 11000 ms.
    clock_->advance(milliseconds(10999));
    QVERIFY(!scene_->shows(QStringLiteral("locationQuestion")));
    clock_->advance(milliseconds(1));
    QTRY_VERIFY(scene_->shows(QStringLiteral("locationQuestion")));
    QCOMPARE(scene_->find<QQuickItem>(QStringLiteral("locationQuestionTitle"))->property("text").toString(),
             QStringLiteral(u"Are you in \u2068Lyon\u2069, \u2068France\u2069?"));
    clock_->advance(milliseconds(locationOpenFor));
    // The e-mail question never overlaps the open location question, however long that stays open.
    QVERIFY(!scene_->shows(QStringLiteral("emailQuestion")));
    // Each answer button is named after its question plus the answer, e.g. "locationQuestionYes".
    QVERIFY(scene_->tap(QStringLiteral("locationQuestion") + locationAnswer));
    QTRY_VERIFY(!scene_->shows(QStringLiteral("locationQuestion")));
    QCOMPARE(scanFlow()->property("locationIssues").toInt(), locationIssues);

    clock_->advance(milliseconds(2499));
    QVERIFY(!scene_->shows(QStringLiteral("emailQuestion")));
    clock_->advance(milliseconds(1));
    QTRY_VERIFY(scene_->shows(QStringLiteral("emailQuestion")));
    QVERIFY(scene_->tap(QStringLiteral("emailQuestion") + emailAnswer));
    // After the e-mail answer the page stays put; the next page opens only once 1500 ms have
    // passed.
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("InAppScanFlowPage2"));

    clock_->advance(milliseconds(1499));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("InAppScanFlowPage2"));
    clock_->advance(milliseconds(1));
    QTRY_COMPARE(navigator_->currentRouteName(), next);
    // The pages' events, then the buttons'.
    QCOMPARE(events().filter(QStringLiteral("Popup")),
             (QStringList{"ShowLocationQuestionPopup", "EmailQuestionPopupShown",
                          "ButtonLocationQuestionPopup" + locationAnswer + "Pressed",
                          "ButtonEmailQuestionPopup" + emailAnswer + "Pressed"}));
  }

  // The location question waits for the lookup; a failed one leaves the places empty.
  void theLocationQuestionWaitsForTheLookup() {
    open("InAppScanFlowPage2");
    // A full 11 s pass while the lookup has not settled: the question waits for it rather than for
    // the timer.
    clock_->advance(milliseconds(11000));
    QVERIFY(!scene_->shows(QStringLiteral("locationQuestion")));
    QObject* lookup = scanFlow()->property("lookup").value<QObject*>();
    lookup->setProperty("hasFailed", true);
    // A failed but settled lookup still lets the question open; the title gets empty places: "Are
    // you in , ?".
    lookup->setProperty("settled", true);
    QTRY_VERIFY(scene_->shows(QStringLiteral("locationQuestion")));
    QCOMPARE(scene_->find<QQuickItem>(QStringLiteral("locationQuestionTitle"))->property("text").toString(),
             QStringLiteral("Are you in , ?"));
  }

  // A scanning page that was left pushes nothing later and asks nothing.
  void aScanningPageThatWasLeftOpensNothing() {
    // "other" is pushed first, so popping the scanning page should leave exactly home and other.
    navigator_->pushNamedPage(QStringLiteral("other"));
    open("InAppScanFlowPage2");
    clock_->advance(milliseconds(5000));
    navigator_->pop();
    // Flushes the deferred deletion, so the popped page is really gone before the clock moves.
    KitScene::deleteLaterNow();
    // 60 s is beyond every step of the page (11 s, then 2.5 s and 1.5 s after the answers), so a
    // live timer would have acted by now.
    clock_->advance(milliseconds(60000));
    QCOMPARE(navigator_->routeNames(), (QStringList{"home", "other"}));
    QVERIFY(!scene_->shows(QStringLiteral("locationQuestion")));
  }

  // The timer counts each answer once and only while its question is open.
  void answersOutsideTheirQuestionCountForNothing() {
    // The timer needs a page to work on; this one belongs to no navigator.
    QQuickItem page;  // outside a navigator: nothing to leave
    ScanFlowTimer timer;
    timer.setPage(&page);
    timer.setClock(clock_.get());
    QSignalSpy finished(&timer, &ScanFlowTimer::finished);
    timer.start();
    // Before 11 s no question is open, so neither answer counts.
    timer.answerEmail(true);
    timer.answerLocation(true);
    clock_->advance(milliseconds(11000));
    // At 11000 ms the location question is open: the first answer (false) counts, and the second
    // is ignored.
    timer.answerLocation(false);
    timer.answerLocation(true);
    clock_->advance(milliseconds(2500));
    // At 13500 ms the e-mail question is open: again only the first answer, false, counts.
    timer.answerEmail(false);
    timer.answerEmail(true);
    clock_->advance(milliseconds(1500));
    QCOMPARE(finished.size(), 1);
    // Both counted answers were false, so the single finished signal carries false.
    QCOMPARE(finished.first().first().toBool(), false);
  }

  // The e-mail check opens the page of its answer; one that could not run says so and stays.
  void theEmailCheckOpensThePageOfItsAnswer_data() {
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("toldItFailed");
    // leaks opens the breaches page, noLeaks opens page 5, and failed stays on page 3 and shows
    // the failure notice.
    QTest::newRow("leaks") << "leaks" << "SarvBreachesInfoWidget" << false;
    QTest::newRow("no leaks") << "noLeaks" << "InAppScanFlowPage5" << false;
    QTest::newRow("could not run") << "failed" << "InAppScanFlowPage3" << true;
  }
  void theEmailCheckOpensThePageOfItsAnswer() {
    QFETCH(QString, outcome);
    QFETCH(QString, next);
    QFETCH(bool, toldItFailed);
    scanFlow()->setProperty("emailOutcome", outcome);
    open("InAppScanFlowPage3");
    typeAndCheck(QStringLiteral("ada@example.com"));
    QTRY_COMPARE(navigator_->currentRouteName(), next);
    QCOMPARE(scene_->shows(QStringLiteral("emailCheckFailed")), toldItFailed);
    // One tap, one check: the stub records each address given to scanEmail.
    QCOMPARE(scanFlow()->property("checked").toStringList(), QStringList{"ada@example.com"});
  }

  // The leaks-found page shows one row per known type, compared lower-cased, in order: both
  // card types are a credit card number, unknown types have no row.
  void theLeaksFoundPageListsTheKnownTypes() {
    scanFlow()->setProperty("emailOutcome", QStringLiteral("leaks"));
    open("InAppScanFlowPage3");
    typeAndCheck(QStringLiteral("ada@example.com"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("SarvBreachesInfoWidget"));
    auto* page = scene_->find<QQuickItem>(QStringLiteral("InAppScanFlowPage4"));
    QVERIFY(page);
    // The stub returns four types. "PASSWORD" matches "password" once lower-cased, both card types
    // map to creditCard, and "zodiac" has no row, which leaves three rows.
    QCOMPARE(page->property("rows").toStringList(), (QStringList{"password", "creditCard", "creditCard"}));
    // The count comes from breachesCount (3), not from the number of rows.
    QCOMPARE(scene_->find<QQuickItem>(QStringLiteral("leakedRecordsFound"))->property("text").toString(),
             QStringLiteral("3 leaked personal records found."));
    QVERIFY(events().contains(QStringLiteral("InAppScanFlowPage4Shown")));
  }

  // "Skip" goes straight to the processing page.
  void skipOpensTheProcessingPage() {
    open("InAppScanFlowPage3");
    QVERIFY(scene_->tap(QStringLiteral("InAppScanFlowPage3SkipButton")));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("InAppScanFlowPage6"));
    QVERIFY(events().contains(QStringLiteral("InAppScanFlowPage3Skip")));
  }

  // Questionnaire page 3, when the scanning page has closed before the scan ended: the page
  // shows that it waits (and takes no touch); the scan's end opens the next page.
  void questionnairePage3ShowsThatItWaitsForTheScan() {
    QObject* onboarding = scene_->root()->property("onboarding").value<QObject*>();
    // Set before the page opens, so the page finds a scan already running.
    onboarding->setProperty("scanRunning", true);
    open("InAppOnboardingPage3");
    QVERIFY(!scene_->shows(QStringLiteral("onboardingScanWaiting")));
    QObject* page = scene_->find<QQuickItem>(QStringLiteral("InAppOnboardingPage3"));
    // Calls afterScan directly with the navigator, just as the end of the scanning page would.
    // Only then does the waiting indicator show.
    QVERIFY(QMetaObject::invokeMethod(page, "afterScan", Q_ARG(QVariant, QVariant::fromValue<QObject*>(navigator_))));
    QTRY_VERIFY(scene_->shows(QStringLiteral("onboardingScanWaiting")));
    // While the scan runs, the page stays where it is.
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("InAppOnboardingPage3"));
    onboarding->setProperty("scanRunning", false);
    // scanRunning turning false alone moves the page on to page 5.
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("InAppOnboardingPage5"));
  }

 private:
  void typeAndCheck(const QString& email) {
    auto* entry = scene_->find<QQuickItem>(QStringLiteral("scanFlowEnterEmail"));
    QVERIFY(entry);
    // The text is set as a property, with no typing simulated, before the check button is tapped.
    QVERIFY(entry->setProperty("text", email));
    QVERIFY(scene_->tap(QStringLiteral("emailButton")));
  }
  // Passes the same name as both QML file and route, so a page's route name equals its file name;
  // then waits until that route is current.
  void open(const char* name) {
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "open", Q_ARG(QVariant, QString::fromLatin1(name)),
                                      Q_ARG(QVariant, QString::fromLatin1(name))));
    QTRY_COMPARE(navigator_->currentRouteName(), QString::fromLatin1(name));
  }
  QObject* scanFlow() const { return scene_->root()->property("scanFlow").value<QObject*>(); }
  // The events of the pages (through the onboarding) and of the buttons (the analytics).
  QStringList events() const {
    // The onboarding stub's events come first, then the analytics service's. The order follows the
    // source, not the time of each event.
    QStringList names = scene_->root()->property("onboarding").value<QObject*>()->property("events").toStringList();
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  // The English strings these tests compare against depend on this "en" scope.
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<FakeClock> clock_;
  std::unique_ptr<KitScene> scene_;
  // Found by object name in init. It belongs to the scene, so it is valid only until scene_ is
  // reset.
  Navigator* navigator_ = nullptr;
};

KESTRIX_GUI_TEST(TestScanFlowPages)

}  // namespace tst_scan_flow_pages

#include "tst_scan_flow_pages.moc"
