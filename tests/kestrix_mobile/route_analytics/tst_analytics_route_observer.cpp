/*
 * Checks AnalyticsRouteObserver as a Navigator observer that forwards route changes to RouteAware
 * subscribers. Each test subscribes RecordingAware objects to routes, pushes and pops, and
 * compares the callbacks each one heard. init installs a fresh recording analytics service and
 * attaches the shared observer; cleanup detaches it before the scene is destroyed. Subscribers are
 * unsubscribed before they leave scope.
 */
#include <QTest>

#include "kestrix_mobile/route_analytics/analytics_route_observer.h"
#include "kestrix_mobile/route_analytics/route_aware.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_scene.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"

namespace tst_analytics_route_observer {

using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

// The page property exposes the Component so a test can build a Route by hand.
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
        routes: ({ home: page, details: page })
    }
    Component {
        id: page
        Rectangle { color: "white" }
    }
}
)";

// Records each callback name in the order it arrives.
class RecordingAware : public RouteAware {
 public:
  QStringList calls;
  void didPush() override { calls << "didPush"; }
  void didPop() override { calls << "didPop"; }
  void didPushNext() override { calls << "didPushNext"; }
  void didPopNext() override { calls << "didPopNext"; }
};

}  // namespace

class TestAnalyticsRouteObserver : public QObject {
  Q_OBJECT

  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<NavigationScene> scene_;
  Navigator* navigator_ = nullptr;
  AnalyticsRouteObserver observer_;

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    scene_ = std::make_unique<NavigationScene>(kScene);
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>("navigator");
    navigator_->setAnimator(std::make_shared<FakeRouteAnimator>());
    navigator_->addObserver(&observer_);
  }

  void cleanup() {
    navigator_->removeObserver(&observer_);
    scene_.reset();
    installAnalyticsService(nullptr);
  }

  void pageRoutesTellSubscribedScreensAndSendNoAnalytics() {
    RecordingAware home;
    RecordingAware details;
    // Subscribing home twice to the same route still yields one didPush, as the expected list
    // below shows.
    observer_.subscribe(&home, *navigator_->currentRoute());
    observer_.subscribe(&home, *navigator_->currentRoute());

    (void)navigator_->pushNamed("details");
    observer_.subscribe(&details, *navigator_->currentRoute());
    QVERIFY(navigator_->pop());

    // home hears didPush on subscribing, didPushNext when details covers it and didPopNext when
    // details leaves. details hears didPush, then didPop. These page routes send no analytics.
    QCOMPARE(home.calls, (QStringList{"didPush", "didPushNext", "didPopNext"}));
    QCOMPARE(details.calls, (QStringList{"didPush", "didPop"}));
    QVERIFY(analytics_->tracked().empty());
    observer_.unsubscribe(&home);
    observer_.unsubscribe(&details);
  }

  void seeThroughRoutesDoNotCoverThePage() {
    RecordingAware home;
    observer_.subscribe(&home, *navigator_->currentRoute());
    auto* page = qobject_cast<QQmlComponent*>(scene_->root()->property("page").value<QObject*>());
    Route::Options options;
    // A route that is not opaque does not cover home, so home hears neither didPushNext nor
    // didPopNext.
    options.opaque = false;

    (void)navigator_->push(std::make_unique<Route>(RouteSettings{"dialog", {}}, page, options));
    QVERIFY(navigator_->pop());

    QCOMPARE(home.calls, QStringList{"didPush"});
    observer_.unsubscribe(&home);
  }

  void unsubscribedScreensHearNothing() {
    RecordingAware home;
    observer_.subscribe(&home, *navigator_->currentRoute());
    observer_.unsubscribe(&home);

    (void)navigator_->pushNamed("details");
    QVERIFY(navigator_->pop());

    // After unsubscribing, only the didPush from subscribing is recorded.
    QCOMPARE(home.calls, QStringList{"didPush"});
  }
};

KESTRIX_GUI_TEST(TestAnalyticsRouteObserver)

}  // namespace tst_analytics_route_observer

#include "tst_analytics_route_observer.moc"
