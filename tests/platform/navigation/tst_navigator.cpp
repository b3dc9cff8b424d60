/*
 * Tests Navigator's history handling against a QML scene in which every route name shows the same
 * page. init installs a FakeRouteAnimator as the default animator before building the scene, so
 * every test starts with a single "home" route. cleanup destroys the scene before it clears that
 * default. The tests cover push and pop results, replacement, remove-until, pop-until, observer
 * events, removing a route from the middle, page arguments, pushes that fail, the visibility of
 * routes during transitions, and dialog barriers. Awaitables returned by push calls are resolved
 * with QCoro::waitFor.
 */
#include <QJSValue>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "navigation_scene.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_error.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/support/recording_route_observer.h"
#include "runner/test_registry.h"

namespace tst_navigator {

using namespace kestrix::platform;

namespace {

// A navigator starting on "home"; every route name of the table shows the same page.
const QByteArray kScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    property Component page: page
    property Component notAnItem: notAnItem
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page, a: page, b: page, c: page, d: page })
    }
    Component {
        id: page
        Rectangle { property var routeArguments; color: "white" }
    }
    Component {
        id: notAnItem
        QtObject {}
    }
}
)";

// A see-through route with a dimming barrier, as dialogs use.
std::unique_ptr<Route> dialogRoute(QQmlComponent* page, bool dismissible) {
  Route::Options options;
  options.opaque = false;
  // A non-zero alpha makes the barrier visible, and opaque = false keeps the route below drawn, as
  // the barrier test checks.
  options.barrierColor = QColor(0, 0, 0, 138);
  options.barrierDismissible = dismissible;
  // The name "dialog" is what currentRouteName reports while this route is on top; the arguments
  // are empty.
  return std::make_unique<Route>(RouteSettings{"dialog", {}}, page, options);
}

}  // namespace

// Each test slot runs between init and cleanup, so the history starts at {"home"} every time.
class TestNavigator : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeRouteAnimator> animator_;
  // Owns the engine, window and navigator; resetting it tears all of them down.
  std::unique_ptr<NavigationScene> scene_;
  // Points into scene_ and is valid only between init and cleanup.
  Navigator* navigator_ = nullptr;

  QQmlComponent* component(const char* name) const {
    // Reads a Component property of the scene root ("page" or "notAnItem"); gives null if the
    // property is missing or does not hold a QQmlComponent.
    return qobject_cast<QQmlComponent*>(scene_->root()->property(name).value<QObject*>());
  }

  void pushAll(const QStringList& names) {
    // The awaitables returned by pushNamed are dropped, so nothing waits on these routes.
    for (const auto& name : names) navigator_->pushNamed(name);
  }

 private slots:
  void init() {
    animator_ = std::make_shared<FakeRouteAnimator>();
    // Installed before the scene is built, so the initial route is created while the fake is the
    // default.
    RouteAnimator::setDefaultAnimator(animator_);
    scene_ = std::make_unique<NavigationScene>(kScene);
    // On failure, the QML errors of the scene are printed.
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>("navigator");
    QVERIFY(navigator_);
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});
  }

  void cleanup() {
    // Destroys the scene, and with it every route, while the fake is still the default; the
    // default is cleared only afterwards.
    scene_.reset();
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  void pushAnswersThePoppedResult_data() {
    QTest::addColumn<QVariant>("result");
    QTest::newRow("text") << QVariant("done");
    QTest::newRow("number") << QVariant(42);
    // An invalid QVariant, meaning pop passes no result.
    QTest::newRow("no result") << QVariant();
  }

  void pushAnswersThePoppedResult() {
    QFETCH(QVariant, result);
    QSignalSpy history(navigator_, &Navigator::historyChanged);
    // The awaitable resolves only when route "a" leaves the history, so it must not be ready while
    // "a" is on top.
    auto pushed = navigator_->pushNamed("a");
    QPointer<QQuickItem> page = navigator_->currentRoute()->page();
    QCOMPARE(navigator_->routeNames(), (QStringList{"home", "a"}));
    QCOMPARE(navigator_->currentRouteName(), "a");
    QVERIFY(navigator_->canPop());
    QVERIFY(!pushed.isReady());

    // pop returns true because a route above "home" was taken off.
    QVERIFY(navigator_->pop(result));
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});
    QVERIFY(!navigator_->canPop());
    // One historyChanged signal for the push and one for the pop.
    QCOMPARE(history.count(), 2);
    // The awaitable yields exactly the value that was passed to pop, including an invalid one.
    QCOMPARE(QCoro::waitFor(std::move(pushed)), result);
    // The popped page is released through deleteLater, so the QPointer turns null only after the
    // deferred deletions have run.
    NavigationScene::deleteLaterNow();
    QVERIFY(page.isNull());
  }

  void routesLeavingWithoutPopAnswerEmptyOrTheReplacementResult() {
    auto first = navigator_->pushNamed("a");
    auto second = navigator_->pushNamed("b");
    // The third argument becomes the result of the replaced route "b"; the empty second argument
    // gives "c" no arguments.
    auto replaced = navigator_->pushReplacementNamed("c", {}, "replaced");
    QCOMPARE(navigator_->routeNames(), (QStringList{"home", "a", "c"}));
    QCOMPARE(QCoro::waitFor(std::move(second)), QVariant("replaced"));
    // "a" is still in the history, so its awaitable has not resolved.
    QVERIFY(!first.isReady());

    // An empty "until" name matches no route, so every route below "d" is removed, as the "empty
    // name removes all" row shows.
    auto last = navigator_->pushNamedAndRemoveUntil("d", {});
    QCOMPARE(navigator_->routeNames(), QStringList{"d"});
    // Routes removed this way resolve with an empty QVariant, unlike a replaced route, which
    // receives the replacement result.
    QCOMPARE(QCoro::waitFor(std::move(first)), QVariant());
    QCOMPARE(QCoro::waitFor(std::move(replaced)), QVariant());
    QVERIFY(!last.isReady());
  }

  void pushNamedAndRemoveUntil_data() {
    QTest::addColumn<QString>("until");
    QTest::addColumn<QStringList>("expected");
    // Starting from home, a, b: "a" is found below b, so only b goes and c is pushed above a.
    QTest::newRow("keeps the named route") << "a" << QStringList{"home", "a", "c"};
    QTest::newRow("keeps the first route") << "home" << QStringList{"home", "c"};
    // "b" is already on top, so nothing is removed.
    QTest::newRow("named route on top") << "b" << QStringList{"home", "a", "b", "c"};
    // No route matches, so all three routes go and only "c" remains.
    QTest::newRow("empty name removes all") << "" << QStringList{"c"};
    QTest::newRow("unknown name removes all") << "missing" << QStringList{"c"};
  }

  void pushNamedAndRemoveUntil() {
    QFETCH(QString, until);
    QFETCH(QStringList, expected);
    pushAll({"a", "b"});
    navigator_->pushNamedAndRemoveUntil("c", until);
    QCOMPARE(navigator_->routeNames(), expected);
    // Removed routes stay drawn under the new one until it has come in, then they go.
    NavigationScene::deleteLaterNow();
    // After the deferred deletions, the navigator holds one child item per remaining route.
    QCOMPARE(navigator_->childItems().size(), expected.size());
  }

  void popUntil_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("down to the named route") << "a" << QStringList{"home", "a"};
    // With home, a, b, c the top route is already "c", so nothing is popped.
    QTest::newRow("named route on top") << "c" << QStringList{"home", "a", "b", "c"};
    QTest::newRow("down to the first route") << "home" << QStringList{"home"};
    // The search stops at the first route because the last route is never popped.
    QTest::newRow("unknown name stops at the first route") << "missing" << QStringList{"home"};
  }

  void popUntil() {
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    navigator_->pushNamed("a");
    auto b = navigator_->pushNamed("b");
    navigator_->pushNamed("c");
    navigator_->popUntil(name);
    QCOMPARE(navigator_->routeNames(), expected);
    // When "b" is popped by popUntil, its awaitable resolves with an empty QVariant.
    if (!expected.contains("b")) QCOMPARE(QCoro::waitFor(std::move(b)), QVariant());
  }

  void awaitersResumeEmptyWhenTheNavigatorGoes() {
    auto pushed = navigator_->pushNamed("a");
    QPointer<QQuickItem> page = navigator_->currentRoute()->page();
    QSignalSpy completed(navigator_->currentRoute(), &Route::completed);
    // Destroying the scene destroys the navigator and the page of every route.
    scene_.reset();
    QVERIFY(page.isNull());
    // Route::completed is not emitted on teardown, yet the awaiter still resumes with an empty
    // QVariant.
    QCOMPARE(completed.count(), 0);
    QCOMPARE(QCoro::waitFor(std::move(pushed)), QVariant());
  }

  void theLastRouteIsNeverPopped() {
    // With only "home" left, both pop and maybePop refuse and return false.
    QVERIFY(!navigator_->pop("x"));
    QVERIFY(!navigator_->maybePop());
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});

    navigator_->pushNamed("a");
    bool allowed = false;
    // maybePop consults this callback and leaves the route in place while it returns false.
    navigator_->currentRoute()->setWillPop([&] { return allowed; });
    QVERIFY(!navigator_->maybePop());
    QCOMPARE(navigator_->currentRouteName(), "a");
    allowed = true;
    QVERIFY(navigator_->maybePop());
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});
  }

  // Traced history: home, a, b, then pop gives home, a; the replacement gives home, c; push gives
  // home, c, b; the push of d removes b and then c from the top down, each listed with the route
  // below it; popUntil pops d back to home. The push made after removeObserver is not recorded.
  void observersHearEveryChangeInOrder() {
    RecordingRouteObserver observer;
    navigator_->addObserver(&observer);
    pushAll({"a", "b"});
    navigator_->pop();
    navigator_->pushReplacementNamed("c");
    navigator_->pushNamed("b");
    navigator_->pushNamedAndRemoveUntil("d", "home");
    navigator_->popUntil("home");
    navigator_->removeObserver(&observer);
    navigator_->pushNamed("a");
    QCOMPARE(observer.events, (QStringList{
                                  "push a (home)",
                                  "push b (a)",
                                  "pop b (a)",
                                  "replace a by c",
                                  "push b (c)",
                                  "push d (b)",
                                  "remove b (c)",
                                  "remove c (home)",
                                  "pop d (home)",
                              }));
  }

  // A page closes its own route wherever it is in the history.
  void removeRouteTakesOutThatRouteOnly() {
    RecordingRouteObserver observer;
    navigator_->addObserver(&observer);
    navigator_->pushNamed("a");
    Route* a = navigator_->currentRoute();
    // A child of a's page, so routeOf can map an item inside a page back to its route.
    auto* inPage = new QQuickItem(a->page());
    navigator_->pushNamed("b");
    QCOMPARE(navigator_->routeOf(inPage), a);
    QSignalSpy completed(a, &Route::completed);

    // Removing a route that is not on top completes it with the given result and keeps the routes
    // above it.
    QVERIFY(navigator_->removeRoute(a, QStringLiteral("closed")));
    QCOMPARE(navigator_->routeNames(), QStringList({"home", "b"}));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed[0][0], QVariant(QStringLiteral("closed")));
    // "a" is no longer in the history, so a second removal returns false.
    QVERIFY(!navigator_->removeRoute(a));
    // Removing the current route is reported to observers as a pop ("pop b (home)").
    QVERIFY(navigator_->removeRoute(navigator_->currentRoute()));
    QVERIFY(!navigator_->removeRoute(navigator_->currentRoute()));  // the last route stays
    QVERIFY(!navigator_->removeRoute(nullptr));
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});
    QCOMPARE(observer.events, QStringList({"push a (home)", "push b (a)", "remove a (home)", "pop b (home)"}));
    // The navigator itself lies inside no route's page, so routeOf gives null.
    QVERIFY(!navigator_->routeOf(navigator_));
  }

  void pageReceivesItsArgumentsAndFillsTheNavigator() {
    const QVariantMap arguments{{"email", "a@b.c"}, {"id", 7}};
    navigator_->pushNamed("a", arguments);
    const Route* route = navigator_->currentRoute();
    QCOMPARE(route->name(), "a");
    QCOMPARE(route->arguments(), QVariant(arguments));
    // The page receives its arguments as a JS value in its routeArguments property; they are
    // converted back to a map for the comparison.
    QCOMPARE(route->page()->property("routeArguments").value<QJSValue>().toVariant().toMap(), arguments);
    // The page is sized to the navigator, which is 400 x 800 in this scene.
    QCOMPARE(route->page()->size(), navigator_->size());
    QCOMPARE(Navigator::of(route->page()), navigator_);
  }

  void aRouteThatCannotBeBuiltLeavesTheHistoryAlone_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("unknown route name") << "name";
    QTest::newRow("missing page file") << "file";
    QTest::newRow("page is not an item") << "object";
  }

  // Each row must throw NavigationError before any change to the history; QFAIL is reached only if
  // the push returns normally.
  void aRouteThatCannotBeBuiltLeavesTheHistoryAlone() {
    QFETCH(QString, what);
    // The child item count is taken first, so a frame left behind by a failed build would show up.
    const auto items = navigator_->childItems().size();
    RecordingRouteObserver observer;
    navigator_->addObserver(&observer);
    try {
      if (what == "name") navigator_->pushNamed("missing");
      // A page URL with no file behind it.
      if (what == "file") navigator_->push(getRoute(QUrl("qrc:/tests/Missing.qml"), "missing"));
      // The component's root is a QtObject, not a QQuickItem.
      if (what == "object") navigator_->push(getRoute(component("notAnItem"), "object"));
      QFAIL("the push did not fail");
    } catch (const NavigationError&) {
    }
    // Runs the deferred deletions, so any item built before the failure is gone before counting.
    NavigationScene::deleteLaterNow();
    QCOMPARE(navigator_->routeNames(), QStringList{"home"});
    QCOMPARE(navigator_->childItems().size(), items);
    // A failed push is not reported to observers.
    QVERIFY(observer.events.isEmpty());
  }

  void opaqueRouteHidesTheRoutesBelowOnlyOnceItHasComeIn() {
    // While held, transitions stay pending until finishPending, so the state in the middle of a
    // transition can be checked.
    animator_->setHeld(true);
    QQuickItem* home = navigator_->currentRoute()->frame();
    navigator_->pushNamed("a");
    QQuickItem* a = navigator_->currentRoute()->frame();
    // "home" stays drawn while "a" is still coming in.
    QVERIFY(home->isVisible());
    animator_->finishPending();
    QVERIFY(!home->isVisible());
    QVERIFY(a->isVisible());

    // Popped, the route below shows at once while the popped one fades out over it.
    navigator_->pop();
    QVERIFY(home->isVisible());
    QVERIFY(a->isVisible());
    // The outgoing route is disabled as soon as its pop starts, so it takes no input while it
    // fades.
    QVERIFY(!a->isEnabled());
    animator_->finishPending();
    QVERIFY(!a->isVisible());
  }

  void seeThroughRouteKeepsThePageBelowAndPopsOnABarrierTap_data() {
    QTest::addColumn<bool>("dismissible");
    QTest::newRow("dismissible") << true;
    QTest::newRow("not dismissible") << false;
  }

  void seeThroughRouteKeepsThePageBelowAndPopsOnABarrierTap() {
    QFETCH(bool, dismissible);
    // Mouse clicks need a window that is shown and exposed.
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
    QQuickItem* home = navigator_->currentRoute()->frame();
    // The page takes no taps, so every tap lands on the barrier.
    auto dialog = navigator_->push(dialogRoute(component("page"), dismissible));
    // Once the dialog has come in, "home" is still visible because the dialog route is not opaque.
    animator_->finishPending();
    QVERIFY(home->isVisible());

    // Click near the top-left corner, inside the window.
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, QPoint(20, 20));
    // A dismissible barrier pops the dialog back to "home"; a non-dismissible one leaves "dialog"
    // on top.
    QCOMPARE(navigator_->currentRouteName(), dismissible ? "home" : "dialog");
    // A barrier dismissal resolves the dialog with an empty QVariant.
    if (dismissible) QCOMPARE(QCoro::waitFor(std::move(dialog)), QVariant());
  }
};

KESTRIX_GUI_TEST(TestNavigator)

}  // namespace tst_navigator

#include "tst_navigator.moc"
