/*
 * Drives the activation walkthrough's QML pages in a real window. The scene holds a Navigator, a
 * dashboard QtObject with a score and a running flag, and a flow object that counts the scans and
 * ready pages the pages ask for. init installs a FakeRouteAnimator, a recording analytics service
 * and a FakeClock set as the UI clock before it creates the scene, so page timers follow clock_
 * and every tracked event can be read back; cleanup undoes these. The tests cover the scanning
 * page's timed steps and animation length, the feature pages leading to the ready page, and
 * CtaOffer: when it is due, that it is marked shown while open, that it opens nothing once its
 * page is no longer on top, and how its score line reads.
 */
#include <QTest>
#include <memory>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "kestrix_mobile/activation_flow/cta_offer.h"
#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"
#include "kestrix_mobile/activation_flow/scanning_page_controller.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/completion_signal.h"
#include "platform/async/detach.h"
#include "platform/async/fake_clock.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_activation_flow_pages {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using std::chrono::milliseconds;

namespace {

// openScanning and openFeature push pages that receive scene.flow, so the tests read flow's
// counters to see what a page asked for. The routes home and other are empty Items.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.ActivationFlow
Item {
    id: scene
    width: 390; height: 844
    readonly property var navigator: navigator
    // The dashboard's total as the call-to-action reads it.
    property QtObject dashboard: QtObject {
        property real score: 55
        property bool scanRunning: false
    }
    // The walkthrough's end as the pages see it: what they asked for.
    property QtObject flow: QtObject {
        property int scans: 0
        property int readyPages: 0
        function startScan() { scans += 1 }
        function showReadyPage(from, texts) { readyPages += 1 }
        function finish(from) {}
    }
    function openScanning(steps) {
        return navigator.pushPage("qrc:/Kestrix/ActivationFlow/ScanningPage.qml", "ActivationFlowScanning", {
            flow: scene.flow, title: "Scanning your device...", screenName: "ActivationFlowScanning",
            steps: steps || ["1", "2", "3", "4", "5"] })
    }
    function openFeature(index) {
        return navigator.pushPage("qrc:/Kestrix/ActivationFlow/ThirdPage.qml", "ActivationFlowThird",
                                  { flow: scene.flow, texts: l10n.texts, index: index })
    }
    Navigator {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page, other: page })
    }
    Component { id: page; Item {} }
}
)";

// A task that is already finished with value, used as the country check of a CtaOffer.
QCoro::Task<bool> answer(bool value) { co_return value; }

// Offers the call-to-action from the walkthrough's `page` over `dashboard` in English; `done`
// once it has closed.
QCoro::Task<> showThenMark(CtaOffer& cta, QQuickItem& page, QObject* dashboard, QObject* texts, bool& done) {
  // The CTA page receives the dashboard and the texts as arguments; done is set only once show's
  // task has completed.
  const QVariantMap arguments{{QString::fromLatin1("dashboard"), QVariant::fromValue(dashboard)},
                              {QString::fromLatin1("texts"), QVariant::fromValue(texts)}};
  // The chat parameter for this message is read back in theCallToActionIsOfferedOnce.
  co_await cta.show(page, QString::fromLatin1("Web"), ChatCommentMessages::customerSawCtaButCameLaterToChatWeb,
                    arguments);
  done = true;
}

}  // namespace

class TestActivationFlowPages : public QObject {
  Q_OBJECT

 private slots:
  // Registers the activation flow's QML types once, before any scene is created.
  void initTestCase() { registerActivationFlowTypes(); }

  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    clock_ = std::make_unique<FakeClock>();
    scene_ = std::make_unique<KitScene>();
    // The UI clock is set on the engine before create, so the pages' timers run on clock_.
    kestrix::shared_ui::setUiClock(scene_->engine(), clock_.get());
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    // If creation fails, the scene's errors become the failure message.
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
    scene_->window().resize(390, 844);
    scene_->window().show();
    // Waits until the window is exposed, since tap clicks at window coordinates.
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }

  void cleanup() {
    // The scene is destroyed before the analytics service and the animator are cleared.
    scene_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The scanning page starts the scan once, moves on every 1.5 s and closes itself 1.5 s
  // after the fourth move of its five steps, whatever the scan does.
  void theScanningPageClosesAfterItsTimedSteps() {
    // An invalid QVariant makes openScanning fall back to its five default steps.
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "openScanning", Q_ARG(QVariant, QVariant())));
    auto* scan = scene_->find<ScanningPageController>(QStringLiteral("scanningPageController"));
    QVERIFY(scan);
    // Opening the page starts exactly one scan at once.
    QCOMPARE(scene_->root()->property("flow").value<QObject*>()->property("scans").toInt(), 1);
    QCOMPARE(events(), QStringList{"ActivationFlowScanningShown"});
    // 11000 ms for five steps is 2200 ms per step, the same rate as 6600 ms for three steps in the
    // next test.
    QCOMPARE(scan->animationDuration(), 11000);
    // Steps move every 1500 ms: the page is on step 1 at 1500 ms and on step 4 at 6000 ms.
    clock_->advance(milliseconds(1500));
    QCOMPARE(scan->currentStep(), 1);
    clock_->advance(milliseconds(4500));
    QCOMPARE(scan->currentStep(), 4);
    // Step 4 is current yet missing from the list, so seenSteps holds only the steps already
    // passed.
    QCOMPARE(scan->seenSteps(), (QVariantList{0, 1, 2, 3}));
    // At 7499 ms the page is still on top. One ms later, 1500 ms after the fourth move at 6000 ms,
    // it pops itself back to home.
    clock_->advance(milliseconds(1499));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("ActivationFlowScanning"));
    clock_->advance(milliseconds(1));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("home"));
    // Still one scan, so closing the page starts none.
    QCOMPARE(scene_->root()->property("flow").value<QObject*>()->property("scans").toInt(), 1);
  }

  // The animation plays once over 2.2 s per step: its 330 frames at the rate that fits.
  void theScanningAnimationLastsItsComputedDuration() {
    // Three steps give 3 × 2200 = 6600 ms.
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "openScanning", Q_ARG(QVariant, QVariant(QStringList{"1", "2", "3"}))));
    auto* scan = scene_->find<ScanningPageController>(QStringLiteral("scanningPageController"));
    QVERIFY(scan);
    QCOMPARE(scan->animationDuration(), 6600);
    QQuickItem* animation = nullptr;
    // The animation item may appear after the page does, so the test waits both for the item and
    // for a positive endFrame.
    QTRY_VERIFY((animation = scene_->find("scanAnimation")) && animation->property("endFrame").toInt() > 0);
    // 330 frames over 6.6 s gives 50 frames per second.
    QTRY_COMPARE(animation->property("frameRate").toInt(), 50);
  }

  // A scanning page left before its end closes nothing later: the route that is then on top
  // stays.
  void aScanningPageThatWasLeftClosesNothing() {
    // The stack becomes home, other, then scanning; after the pop, the scanning page's timers must
    // not pop other.
    navigator_->pushNamedPage(QStringLiteral("other"));
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "openScanning", Q_ARG(QVariant, QVariant())));
    clock_->advance(milliseconds(3000));
    navigator_->pop();
    // Flushes deferred deletions, so the popped page is gone before the clock moves on.
    KitScene::deleteLaterNow();
    // Another 10 s takes the clock well past the 7.5 s close time of five steps.
    clock_->advance(milliseconds(10000));
    QCOMPARE(navigator_->routeNames(), (QStringList{"home", "other"}));
  }

  // "Next" on a feature page opens the next feature on top; after the seventh, the ready
  // page replaces the walkthrough. Each press names its feature.
  void featurePagesLeadToTheReadyPage() {
    // Index 5 is pushed over home, so the stack holds two routes.
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "openFeature", Q_ARG(QVariant, 5)));
    tap("activationThirdNext5");
    // Next on page 5 pushes page 6, giving three routes.
    QTRY_COMPARE(navigator_->routeNames().size(), 3);
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("ActivationFlowThird"));
    tap("activationThirdNext6");
    // Next on the last page asks the flow for the ready page; the scene's showReadyPage only
    // counts, so the stack stays at three.
    QTRY_COMPARE(scene_->root()->property("flow").value<QObject*>()->property("readyPages").toInt(), 1);
    QCOMPARE(navigator_->routeNames().size(), 3);
    QStringList pressed;
    // Collects the featureName of each press, in order.
    for (const auto& event : analytics_->tracked()) {
      if (event.name == QLatin1String("ButtonActivationFlowThirdPressed")) {
        pressed << QString::fromStdString(event.properties.value("featureName", std::string()));
      }
    }
    // In the English texts, indexes 5 and 6 are named Hacking and Other.
    QCOMPARE(pressed, (QStringList{"Hacking", "Other"}));
  }

  // The call-to-action: the remote flag, never shown before, and the country (US, Canada or
  // Australia) decide.
  void theCallToActionIsOfferedOnce_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("inCountry");
    QTest::addColumn<bool>("due");
    // An offer is due only when it is enabled, not shown before and in a listed country; each
    // other row turns one of these off.
    QTest::newRow("US user") << true << false << true << true;
    QTest::newRow("flag off") << false << false << true << false;
    QTest::newRow("shown before") << true << true << true << false;
    QTest::newRow("other country") << true << false << false << false;
  }
  void theCallToActionIsOfferedOnce() {
    QFETCH(bool, enabled);
    QFETCH(bool, shownBefore);
    QFETCH(bool, inCountry);
    QFETCH(bool, due);
    InMemorySnapshotStore store;
    SettingsCubit settings(&store);
    // Marks the page as shown before the offer is built.
    if (shownBefore) settings.setCtaInAppPageShown();
    // The country check answers the row's inCountry at once.
    CtaOffer offer({enabled, settings, [inCountry] { return answer(inCountry); }},
                   QUrl(QStringLiteral("qrc:/Kestrix/ActivationFlow/CtaPage.qml")));
    QCOMPARE(QCoro::waitFor(offer.needShow()), due);

    bool closed = false;
    // The offer is shown even when it is not due, to check that show then finishes with no route
    // pushed.
    kestrix::detach(showThenMark(offer, *pageOnTop(), dashboard(), localization_.texts(), closed), QStringLiteral("call-to-action"));
    if (!due) {
      QTRY_VERIFY(closed);
      QCOMPARE(navigator_->routeNames(), QStringList{"home"});
      // No chat parameter is set when nothing was shown.
      QVERIFY(settings.state().ctaChatParameter.value_or(QString()).isEmpty());
      return;
    }
    // Only a due offer pushes the CTA route.
    QTRY_COMPARE(navigator_->currentRouteName(), CtaOffer::kRouteName);
    // Marked shown while open: a second offer is refused.
    QVERIFY(settings.isCtaInAppPageShown());
    QVERIFY(!QCoro::waitFor(offer.needShow()));
    QVERIFY(!closed);
    // Closing sets the chat parameter for the message passed in showThenMark and tracks the close
    // press.
    tap("ctaClose");
    QTRY_VERIFY(closed);
    QCOMPARE(settings.state().ctaChatParameter, std::optional(QStringLiteral("customer_sawCTA_but_came_later_to_chat_web")));
    QCOMPARE(events(), (QStringList{"CTAWebShown", "CTAWebClosePressed"}));
  }

  // An offer belongs to its page: a page covered (as the sign-in route covers the dashboard's
  // root page when a restart finds the session gone) or replaced while the country is looked
  // up opens nothing and spends nothing.
  void anOfferFromAPageNoLongerOnTopOpensNothing_data() {
    QTest::addColumn<bool>("replaced");
    QTest::newRow("covered") << false;
    QTest::newRow("replaced") << true;
  }
  void anOfferFromAPageNoLongerOnTopOpensNothing() {
    QFETCH(bool, replaced);
    InMemorySnapshotStore store;
    SettingsCubit settings(&store);
    // The country check waits for located, so the page can be covered or replaced while show is
    // still pending.
    CompletionSignal located;
    CtaOffer offer({true, settings,
                    [&located]() -> QCoro::Task<bool> {
                      co_await qCoro(&located, &CompletionSignal::completed);
                      co_return true;
                    }},
                   QUrl(QStringLiteral("qrc:/Kestrix/ActivationFlow/CtaPage.qml")));
    bool closed = false;
    kestrix::detach(showThenMark(offer, *pageOnTop(), dashboard(), localization_.texts(), closed), QStringLiteral("call-to-action"));
    if (replaced) {
      // The "replaced" row removes the offering page as other is pushed; the "covered" row leaves
      // it underneath other.
      navigator_->pushNamedPageAndRemoveUntil(QStringLiteral("other"), QString());
    } else {
      navigator_->pushNamedPage(QStringLiteral("other"));
    }
    // Only now does the country check answer true.
    located.complete();
    QTRY_VERIFY(closed);
    QVERIFY(!navigator_->routeNames().contains(CtaOffer::kRouteName));
    // Nothing was spent: the shown flag, the chat parameter and the analytics events are all
    // untouched.
    QVERIFY(!settings.isCtaInAppPageShown());
    QVERIFY(settings.state().ctaChatParameter.value_or(QString()).isEmpty());
    QVERIFY(events().isEmpty());
  }

  // The score line shows the total of a finished scan: while the scan of all features still
  // runs it waits, then shows that scan's total (fractions dropped).
  void theCallToActionShowsTheScoreOfAFinishedScan() {
    InMemorySnapshotStore store;
    SettingsCubit settings(&store);
    CtaOffer offer({true, settings, [] { return answer(true); }},
                   QUrl(QStringLiteral("qrc:/Kestrix/ActivationFlow/CtaPage.qml")));
    // The scan is running before the offer opens, so the score line starts out waiting.
    dashboard()->setProperty("scanRunning", true);
    bool closed = false;
    kestrix::detach(showThenMark(offer, *pageOnTop(), dashboard(), localization_.texts(), closed), QStringLiteral("call-to-action"));
    QTRY_COMPARE(navigator_->currentRouteName(), CtaOffer::kRouteName);
    QTRY_VERIFY(scene_->find("ctaScoreWaiting") && scene_->find("ctaScoreWaiting")->isVisible());
    QVERIFY(!scene_->find("ctaScore")->isVisible());
    // The score is set before scanRunning turns false, so the line shows 10.7 from a finished
    // scan, rounded to 11.
    dashboard()->setProperty("score", 10.7);
    dashboard()->setProperty("scanRunning", false);
    QVERIFY(scene_->find("ctaScore")->isVisible());
    QVERIFY(!scene_->find("ctaScoreWaiting")->isVisible());
    // Rounded as the dashboard's score card shows it.
    QCOMPARE(scene_->find("ctaScore")->property("text").toString(), QStringLiteral("Your Anti-spy score is 11%"));
    tap("ctaClose");
    QTRY_VERIFY(closed);
  }

 private:
  // The scene root's dashboard object, which the CTA page reads through its arguments.
  QObject* dashboard() const { return scene_->root()->property("dashboard").value<QObject*>(); }
  // The page on top, which offers the call-to-action.
  QQuickItem* pageOnTop() const { return navigator_->currentRoute()->page(); }

  // Waits until the named item exists and is visible, then clicks its centre, mapped to scene
  // coordinates.
  void tap(const char* objectName) {
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = scene_->find(QString::fromLatin1(objectName))) && item->isVisible());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  // The names of all tracked analytics events, in order.
  QStringList events() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  // English texts, set as l10n in init and passed to the CTA page as texts.
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<FakeClock> clock_;
  std::unique_ptr<KitScene> scene_;
  // Looked up by objectName after each scene is created; the scene owns it.
  Navigator* navigator_ = nullptr;
};

KESTRIX_GUI_TEST(TestActivationFlowPages)

}  // namespace tst_activation_flow_pages

#include "tst_activation_flow_pages.moc"
