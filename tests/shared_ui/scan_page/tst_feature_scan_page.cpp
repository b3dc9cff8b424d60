/*
 * Checks the feature scan page pushed on a navigator: its route name, app bar title, one analytics
 * event, step timing driven by a fake clock, and the result that the push gives back. Each test
 * shows a request through a helper that starts the push coroutine and records its answer in a
 * shared outcome. The answer arrives only when the route leaves. init builds a fresh analytics
 * recorder, clock, scene and shown window for every test, and cleanup destroys the scene before it
 * uninstalls the services that the scene was built with.
 */
#include <QTest>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"
#include "shared_ui/scan_page/feature_scan_controller.h"
#include "shared_ui/scan_page/feature_scan_page.h"

namespace tst_feature_scan_page {

using namespace kestrix::platform;
using kestrix::shared_ui::FeatureScanController;
using kestrix::shared_ui::FeatureScanPage;
using kestrix::shared_ui::FeatureScanRequest;
using std::chrono::milliseconds;

namespace {

// Keeps what the push answers once the route leaves.
struct PushOutcome {
  // Stays false until the route leaves; result then holds true when the scan ran to its end, or
  // nothing when the user left early.
  bool done = false;
  std::optional<bool> result;
};

// Awaits the push and stores what it answers; the outcome is shared so the test can read it after
// this coroutine finishes.
QCoro::Task<> await(QCoro::Task<std::optional<bool>> push, std::shared_ptr<PushOutcome> outcome) {
  outcome->result = co_await std::move(push);
  outcome->done = true;
}

}  // namespace

class TestFeatureScanPage : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    clock_ = std::make_unique<FakeClock>();
    scene_ = std::make_unique<KitScene>();
    // Installed before the scene is created, so the scan page's timers use the fake clock.
    kestrix::shared_ui::setUiClock(scene_->engine(), clock_.get());
    const bool created = scene_->create(R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: homePage, other: otherPage })
    }
    Component { id: homePage; Item { objectName: "home" } }
    Component { id: otherPage; Item { objectName: "other" } }
}
)");
    QVERIFY2(created, qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
    QVERIFY(navigator_);
    // The window is shown and exposed so that the back-button click in a later test lands on a
    // real item.
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }

  void cleanup() {
    // The scene goes first, while the analytics service and the animator it was made with are
    // still installed.
    scene_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  void runsToTheEndAndClosesWithTrue() {
    auto outcome = show({QStringLiteral("SystemCheckScanAnimation"), QStringLiteral("Device system check"),
                         {QStringLiteral("Checking for OS updates..."), QStringLiteral("Detecting a jailbreak...")},
                         milliseconds(3000), {}});
    auto* scan = controller();
    QVERIFY(scan);
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("SystemCheckScanAnimation"));
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("SystemCheckScanAnimationShown"));
    QCOMPARE(scene_->find(QStringLiteral("featureScanAppBar"))->property("text").toString(),
             QStringLiteral("Device system check"));
    // An empty ring before the first frame.
    QCOMPARE(scan->progress(), 0.0);
    // Two steps over 3000 ms, with a 375 ms transition between them.
    QCOMPARE(scan->transitionDuration(), 375);

    // The second step starts at exactly 1125 ms: 1124 still shows step 0, and one more millisecond
    // shows step 1.
    clock_->advance(milliseconds(1124));
    QCOMPARE(scan->currentStep(), 0);
    clock_->advance(milliseconds(1));
    QCOMPARE(scan->currentStep(), 1);
    // At 1125 ms the progress is about 1125 / 3000, that is 0.375.
    QVERIFY(scan->progress() > 0.37 && scan->progress() < 0.38);

    // Together with the 1125 ms before, 2999 ms in total is one short of the 3000 ms duration, so
    // the page stays; the next millisecond closes it with true.
    clock_->advance(milliseconds(1874));
    QVERIFY(!outcome->done);
    QCOMPARE(scan->currentStep(), 1);
    clock_->advance(milliseconds(1));
    QTRY_VERIFY(outcome->done);
    QCOMPARE(outcome->result, std::optional<bool>(true));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("home"));
    // Closing the page adds no second analytics event.
    QCOMPARE(analytics_->tracked().size(), size_t(1));
  }

  void backButtonLeavesWithoutResultAndNothingLater() {
    auto outcome = show({QStringLiteral("SpywareScanAnimation"), QStringLiteral("Hidden App Scan"),
                         {QStringLiteral("a"), QStringLiteral("b")}, milliseconds(3000), QStringLiteral("Stop")});
    clock_->advance(milliseconds(1000));
    auto* back = scene_->find(QStringLiteral("appBarBackButton"));
    QVERIFY(back && back->isVisible());
    // A click inside the back button leaves the page, so the push answers with no result.
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, back->mapToScene(QPointF(28, 28)).toPoint());
    QTRY_VERIFY(outcome->done);
    QCOMPARE(outcome->result, std::nullopt);

    // The page fades out while a new route comes; its timers must not close that one.
    navigator_->pushNamedPage(QStringLiteral("other"));
    // Well past the scan's 3000 ms end: the old page's timers must not close the route that is now
    // on top.
    clock_->advance(milliseconds(5000));
    // Runs the pending deferred deletions, so the left page is really gone before the route is
    // checked.
    KitScene::deleteLaterNow();
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("other"));
    QCOMPARE(analytics_->tracked().size(), size_t(1));
  }

  void routeOnTopIsNotClosedByTheEnd() {
    auto outcome = show({QStringLiteral("DataBreachesAnimation"), QStringLiteral("Data breach monitor"),
                         {QStringLiteral("Scanning your accounts \n for breaches...")}, milliseconds(3000), {}});
    clock_->advance(milliseconds(1000));
    navigator_->pushNamedPage(QStringLiteral("other"));
    // 3500 ms in total passes the scan's end while another route is on top, and that route must
    // stay.
    clock_->advance(milliseconds(2500));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("other"));
    QVERIFY(!outcome->done);
    // Once the scan page is on top again, the finished scan closes it with true.
    navigator_->pop();
    QTRY_VERIFY(outcome->done);
    QCOMPARE(outcome->result, std::optional<bool>(true));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("home"));
  }

  void emptyStepListIsOneBlankStep() {
    auto outcome = show({QStringLiteral("Empty"), {}, {}, milliseconds(3000), {}});
    auto* scan = controller();
    QVERIFY(scan);
    // An empty step list becomes one blank step that takes the whole 3000 ms.
    QCOMPARE(scan->shownSteps(), QStringList{QString()});
    QCOMPARE(scan->oneStepTime(), 3000);
    clock_->advance(milliseconds(3000));
    QTRY_VERIFY(outcome->done);
    QCOMPARE(outcome->result, std::optional<bool>(true));
  }

 private:
  // Starts the push without waiting for it and returns the outcome that await fills in once the
  // route leaves.
  std::shared_ptr<PushOutcome> show(FeatureScanRequest request) {
    auto outcome = std::make_shared<PushOutcome>();
    await(FeatureScanPage::show(*navigator_, std::move(request)), outcome);
    return outcome;
  }

  FeatureScanController* controller() const {
    return scene_->find<FeatureScanController>(QStringLiteral("featureScanController"));
  }

  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<FakeClock> clock_;
  std::unique_ptr<KitScene> scene_;
  // Owned by scene_ and valid only while scene_ lives.
  Navigator* navigator_ = nullptr;
};

KESTRIX_GUI_TEST(TestFeatureScanPage)

}  // namespace tst_feature_scan_page

#include "tst_feature_scan_page.moc"
