/*
 * Tests the route factories, the animators and the layout values. getRoute builds opaque routes
 * that fade over 400 ms on a gradient, and getGenericRoute turns a popped QVariant into a typed
 * optional result. PropertyRouteAnimator runs real opacity animations. LayoutValues and the
 * process-wide getters derive paddings and sizes from ScreenMetrics. init builds a one-route scene
 * with a FakeRouteAnimator and then clears its record, so animations() lists only what a test
 * itself caused.
 */
#include <QPointer>
#include <QTest>

#include "navigation_scene.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/layout_helpers.h"
#include "platform/navigation/layout_values.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/navigation/property_route_animator.h"
#include "platform/navigation/screen_layout.h"
#include "platform/navigation/screen_metrics.h"
#include "runner/test_registry.h"

namespace tst_page_routes {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

const QByteArray kScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    property Component page: page
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page })
    }
    Component {
        id: page
        Item {}
    }
}
)";

// Searches depth-first through the visual child items, starting with the item itself, and gives
// null if no item has the name.
QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
  if (item->objectName() == objectName) return item;
  for (auto* child : item->childItems()) {
    if (auto* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}

}  // namespace

class TestPageRoutes : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeRouteAnimator> animator_;
  std::unique_ptr<NavigationScene> scene_;
  Navigator* navigator_ = nullptr;

  QQmlComponent* page() const { return qobject_cast<QQmlComponent*>(scene_->root()->property("page").value<QObject*>()); }

 private slots:
  void init() {
    animator_ = std::make_shared<FakeRouteAnimator>();
    RouteAnimator::setDefaultAnimator(animator_);
    scene_ = std::make_unique<NavigationScene>(kScene);
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>("navigator");
    // Drops the animations recorded while the initial route came in.
    animator_->clear();
  }

  void cleanup() {
    scene_.reset();
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  void pageRouteFadesInAndOutOver400msOnTheGradient() {
    const QVariantMap arguments{{"email", "a@b.c"}};
    auto route = getRoute(page(), "SafeSarvEmail", arguments);
    QCOMPARE(route->name(), "SafeSarvEmail");
    QCOMPARE(route->arguments(), QVariant(arguments));
    QVERIFY(route->options().opaque);
    // An alpha of 0 means this route's barrier does not dim what lies below.
    QCOMPARE(route->options().barrierColor.alpha(), 0);

    animator_->setHeld(true);
    auto pushed = navigator_->push(std::move(route));
    QQuickItem* frame = navigator_->currentRoute()->frame();
    QPointer<QQuickItem> shown = navigator_->currentRoute()->page();
    // Held by the fake animator, the frame starts fully transparent and stays that way until
    // finishPending.
    QCOMPARE(frame->opacity(), 0.0);
    QVERIFY(findItem(frame, "gradientBackground"));
    QVERIFY(frame->isAncestorOf(shown));
    animator_->finishPending();
    QCOMPARE(frame->opacity(), 1.0);

    navigator_->pop();
    // The page is still alive while its fade-out is pending.
    QVERIFY(shown);
    const auto& animations = animator_->animations();
    // One fade in to opacity 1 and one fade out to 0, both on the frame and both lasting 400 ms.
    QCOMPARE(animations.size(), 2u);
    QCOMPARE(animations[0].item, frame);
    QCOMPARE(animations[0].opacity, 1.0);
    QCOMPARE(animations[0].duration, 400ms);
    QCOMPARE(animations[1].item, frame);
    QCOMPARE(animations[1].opacity, 0.0);
    QCOMPARE(animations[1].duration, 400ms);

    animator_->finishPending();
    // Once the fade-out has finished, the page is released through deleteLater, so the deferred
    // deletions have to run before the check.
    NavigationScene::deleteLaterNow();
    QVERIFY(shown.isNull());
  }

  void genericRouteAnswersATypedResult_data() {
    QTest::addColumn<QVariant>("popped");
    QTest::addColumn<int>("expected");  // -1: no value
    QTest::newRow("true") << QVariant(true) << 1;
    QTest::newRow("false") << QVariant(false) << 0;
    QTest::newRow("no result") << QVariant() << -1;
    // A string is not converted to bool, so the result is empty even though its text is "true".
    QTest::newRow("another type") << QVariant("true") << -1;
  }

  void genericRouteAnswersATypedResult() {
    QFETCH(QVariant, popped);
    QFETCH(int, expected);
    auto pushed = navigator_->push(getGenericRoute<bool>(page(), "Scan"));
    navigator_->pop(popped);
    const std::optional<bool> result = QCoro::waitFor(std::move(pushed));
    QCOMPARE(result.has_value(), expected >= 0);
    if (result) QCOMPARE(*result, expected == 1);
  }

  void numbersFromQmlConvertToTheNumericResultType() {
    // An int 3 converts to the double 3.0, but the string "3" does not convert to an int.
    QCOMPARE(GenericRoute<double>::read(QVariant(3)), std::optional<double>(3.0));
    QCOMPARE(GenericRoute<int>::read(QVariant(QStringLiteral("3"))), std::nullopt);
  }

  void propertyAnimatorFinishesOnlyTheLatestAnimationOfAnItem() {
    PropertyRouteAnimator animator;
    QQuickItem item;
    item.setOpacity(0.0);
    int replaced = 0;
    int latest = 0;
    animator.animate(&item, 1.0, 20ms, [&] { ++replaced; });
    // A second animation of the same item replaces the first, so only the latest callback runs and
    // the opacity ends at 0.5.
    animator.animate(&item, 0.5, 20ms, [&] { ++latest; });
    QTRY_COMPARE(latest, 1);
    QCOMPARE(item.opacity(), 0.5);
    QCOMPARE(replaced, 0);

    int ofGone = 0;
    auto* gone = new QQuickItem;
    // The item is deleted before its 5 ms animation ends; the 20 ms wait gives the animation time
    // to end, and its callback is still not called.
    animator.animate(gone, 1.0, 5ms, [&] { ++ofGone; });
    delete gone;
    QTest::qWait(20);
    QCOMPARE(ofGone, 0);
  }

  void realTransitionsRunTheRouteLifecycle() {
    // A real animator is set on this navigator only; the fake stays the default.
    navigator_->setAnimator(std::make_shared<PropertyRouteAnimator>());
    scene_->window().show();
    QQuickItem* home = navigator_->currentRoute()->frame();
    Route::Options options;
    // 10 ms in and 10 ms out, so the transitions end quickly under QTRY.
    options.transition = {10ms, 10ms};
    navigator_->push(std::make_unique<Route>(RouteSettings{"quick", {}}, page(), options));
    QQuickItem* frame = navigator_->currentRoute()->frame();
    QPointer<QQuickItem> shown = navigator_->currentRoute()->page();
    // The route below is hidden only once the new route has fully come in.
    QTRY_VERIFY(!home->isVisible());
    QCOMPARE(frame->opacity(), 1.0);

    navigator_->pop();
    // On a pop, the route below shows again at once.
    QVERIFY(home->isVisible());
    // The popped page is deleted after its fade-out ends.
    QTRY_VERIFY(shown.isNull());
  }

  // The kept values of a view with those insets, and the room under a page's lowest control
  // (bottomSpace, read from the main view's current insets): bottomPadding's 24 without a
  // bottom inset, the inset itself with one.
  void layoutValues_data() {
    QTest::addColumn<QMarginsF>("insets");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("centerHeaderTop");
    QTest::addColumn<double>("space");
    // With no insets, bottomPadding is 24 and centerHeaderTop is the top inset plus 10.
    QTest::newRow("no insets") << QMarginsF() << 0.0 << 24.0 << 10.0 << 24.0;
    // The top inset is 47, so centerHeaderTop is 47 + 10 = 57; the bottom inset makes
    // bottomPadding 0 and space 34.
    QTest::newRow("notch and home bar") << QMarginsF(0, 47, 0, 34) << 47.0 << 0.0 << 57.0 << 34.0;
    QTest::newRow("status bar only") << QMarginsF(0, 20, 0, 0) << 20.0 << 24.0 << 30.0 << 24.0;
    // Any bottom inset, even 0.5, drops bottomPadding to 0, and space then equals the inset.
    QTest::newRow("any bottom inset") << QMarginsF(0, 0, 0, 0.5) << 0.0 << 0.0 << 10.0 << 0.5;
  }

  void layoutValues() {
    QFETCH(QMarginsF, insets);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, centerHeaderTop);
    QFETCH(double, space);
    // LayoutValues reads this local metrics object, but bottomSpace reads the shared instance, so
    // that instance is set and then restored below.
    ScreenMetrics metrics;
    metrics.setSafeAreaInsets(insets);
    metrics.setViewSize({390, 844});
    const LayoutValues values(metrics);
    QCOMPARE(values.topPadding(), top);
    QCOMPARE(values.bottomPadding(), bottom);
    QCOMPARE(values.centerHeaderTopPadding(), centerHeaderTop);
    QCOMPARE(values.screenWidth(), 390.0);

    const QMarginsF kept = ScreenMetrics::instance().safeAreaInsets();
    ScreenMetrics::instance().setSafeAreaInsets(insets);
    QCOMPARE(bottomSpace(), space);
    QCOMPARE(ScreenLayout().bottomSpace(), space);
    ScreenMetrics::instance().setSafeAreaInsets(kept);
  }

  void processLayoutValuesKeepTheirFirstValuesAndGettersFollow() {
    ScreenMetrics& metrics = ScreenMetrics::instance();
    metrics.setSafeAreaInsets({0, 47, 0, 34});
    metrics.setViewSize({390, 844});
    // The first reads fix topPadding, bottomPadding, centerHeaderTopPadding and screenWidth for
    // the process.
    QCOMPARE(topPadding(), 47.0);
    QCOMPARE(bottomPadding(), 0.0);
    QCOMPARE(centerHeaderTopPadding(), 57.0);
    QCOMPARE(screenWidth(), 390.0);

    // Rotated: the kept values stay, the getters read the new view.
    metrics.setSafeAreaInsets({47, 0, 47, 21});
    metrics.setViewSize({844, 390});
    QCOMPARE(topPadding(), 47.0);
    QCOMPARE(screenWidth(), 390.0);
    // getTopPadding reads the current top inset, which is 0 after the rotation.
    QCOMPARE(getTopPadding(), 0.0);

    QQuickItem loose;
    // An item outside any window uses the view size of 844 x 390; its middle is 844 / 2 = 422.
    QCOMPARE(getWidth(&loose), 844.0);
    QCOMPARE(getScreenHeight(&loose), 390.0);
    QCOMPARE(getMiddle(&loose), 422.0);

    QQuickItem* shown = navigator_->currentRoute()->page();
    // A page in the 400 x 800 window uses the window's size; its middle is 200.
    QCOMPARE(getWidth(shown), 400.0);
    QCOMPARE(getScreenHeight(shown), 800.0);
    QCOMPARE(getMiddle(shown), 200.0);
    scene_->window().resize(800, 400);
    // QTRY_COMPARE lets events run until the page sees the new width.
    QTRY_COMPARE(getWidth(shown), 800.0);
    QCOMPARE(getScreenHeight(shown), 400.0);
  }
};

KESTRIX_GUI_TEST(TestPageRoutes)

}  // namespace tst_page_routes

#include "tst_page_routes.moc"
