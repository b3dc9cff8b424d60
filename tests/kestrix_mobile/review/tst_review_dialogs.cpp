// The review back button and its dialogs offscreen: asked once per installation, "Send"
// inert until a star is chosen, four stars close, five lead to the store review, "Later"
// and the close button.

#include <QTest>

#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/config/core_config.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/review/app_review.h"
#include "kestrix_mobile/review/register_review_types.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_review_dialogs {

using namespace kestrix;

namespace {

// A result page with the review back button, pushed over a first page.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Review
Item {
    width: 400; height: 800
    Navigator {
        objectName: "rootNavigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: home, results: results })
    }
    Component { id: home; Rectangle { color: "white" } }
    Component {
        id: results
        Rectangle {
            objectName: "resultsPage"
            color: "navy"
            AppReviewBackButton { review: testReview; source: "SpywareScan" }
        }
    }
}
)";

}  // namespace

class ReviewDialogsTest : public QObject {
  Q_OBJECT

  platform::FakeClock clock_;
  std::shared_ptr<platform::RecordingAnalyticsService> analytics_;
  std::unique_ptr<DashboardFixture> dashboard_;
  platform::RecordingUrlLauncher launcher_{{"https"}};
  std::unique_ptr<platform::InAppReview> inAppReview_;
  std::unique_ptr<mobile::AppReview> review_;
  std::unique_ptr<KitScene> scene_;

  // Builds the review chain for a test: InAppReview from the launcher and a store address
  // template, AppReview over the dashboard, then a KitScene exposing it to QML as "testReview",
  // the name kScene's back button binds to. The window must be exposed before any tap. An empty
  // address is passed in noStoreAddressNoStorePage.
  void show(const QString& storeAddress = QStringLiteral("https://store.example/app/{appStoreId}")) {
    inAppReview_ = std::make_unique<platform::InAppReview>(launcher_, storeAddress);
    review_ = std::make_unique<mobile::AppReview>(*dashboard_->dashboard, *inAppReview_);
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty("testReview", review_.get());
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }
  // Pushes results over home and waits until the back button is shown.
  void openResults() {
    scene_->find<platform::Navigator>("rootNavigator")->pushNamedPage("results");
    QTRY_VERIFY(shown("appReviewBackButton"));
  }
  bool shown(const QString& objectName) const { return scene_->shows(objectName); }
  void tap(const QString& objectName) { QVERIFY2(scene_->tap(objectName), qPrintable(objectName)); }

  // Each event becomes its name, a space and its properties as JSON, e.g. SendReview
  // {"source":"SpywareScan"}. An event without properties dumps as "null".
  QStringList events() const {
    QStringList lines;
    for (const auto& event : analytics_->tracked()) lines << event.name + u' ' + QString::fromStdString(event.properties.dump());
    return lines;
  }

 private slots:
  void initTestCase() {
    // The core config is set only when no earlier test has set one.
    mobile::registerReviewTypes();
    if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
  }
  void init() {
    // The fake animator and a fresh analytics recorder are installed globally before the dashboard
    // fixture is built on the shared clock.
    platform::RouteAnimator::setDefaultAnimator(std::make_shared<platform::FakeRouteAnimator>());
    analytics_ = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics_);
    dashboard_ = std::make_unique<DashboardFixture>(clock_);
  }
  void cleanup() {
    // The scene is dropped and deleteLaterNow called before review_, which the scene exposes, and
    // the dashboard are freed. The global services are uninstalled last.
    scene_.reset();
    KitScene::deleteLaterNow();
    review_.reset();
    dashboard_.reset();
    platform::installAnalyticsService(nullptr);
    platform::RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The first back press closes the page, reports and asks; every later one only reports.
  void asksOncePerInstallation() {
    show();
    openResults();
    tap("appReviewBackButton");
    QTRY_VERIFY(shown("RatingDialogPage"));
    // Asking clears the dashboard's needReview, which is why the second back press below does not
    // ask again.
    QVERIFY(!dashboard_->dashboard->needReview());
    // The press pops results and pushes the dialog, leaving two routes.
    QCOMPARE(scene_->find<platform::Navigator>("rootNavigator")->routeNames().size(), 2);  // home + dialog
    // The dialog dims everything around it, down to the bottom edge (where a bottom bar is).
    QTRY_VERIFY(scene_->window().grabWindow().pixelColor(10, 790).lightness() < 140);
    tap("reviewDialogClose");
    QTRY_VERIFY(!shown("RatingDialogPage"));

    openResults();
    tap("appReviewBackButton");
    // The second press only pops results, back to depth 1.
    QTRY_COMPARE(scene_->find<platform::Navigator>("rootNavigator")->depth(), 1);
    QVERIFY(!shown("RatingDialogPage"));
    // Both presses report SendReview with its source and no rating.
    QCOMPARE(events(), (QStringList{R"(SendReview {"source":"SpywareScan"})", R"(SendReview {"source":"SpywareScan"})"}));
  }

  void sendFollowsTheRating_data() {
    QTest::addColumn<int>("stars");
    QTest::addColumn<bool>("storeReview");
    QTest::newRow("four stars") << 4 << false;
    QTest::newRow("five stars") << 5 << true;
  }
  void sendFollowsTheRating() {
    QFETCH(int, stars);
    QFETCH(bool, storeReview);
    show();
    openResults();
    tap("appReviewBackButton");
    QTRY_VERIFY(shown("RatingDialogPage"));
    // Without a star, "Send" leaves the dialog open.
    tap("reviewSend");  // no star yet: inert
    QVERIFY(shown("RatingDialogPage"));

    tap("reviewStar" + QString::number(stars));
    tap("reviewSend");
    QTRY_VERIFY(!shown("RatingDialogPage"));
    QTRY_COMPARE(shown("StoreReviewDialogPage"), storeReview);
    // The rating is reported as a floating value, so four stars gives "rating":4.0.
    QVERIFY(events().contains(QStringLiteral(R"(SendReview {"rating":%1.0,"source":"SpywareScan"})").arg(stars)));
    QVERIFY2(events().contains(QStringLiteral("ButtonSendReviewPressed null")), qPrintable(events().join(u'\n')));
    if (!storeReview) return;

    // Launcher opens are counted relative to earlier ones; one tap adds exactly one.
    const qsizetype opened = launcher_.opens().size();
    tap("reviewLeaveReview");
    QTRY_COMPARE(launcher_.opens().size(), opened + 1);
    QVERIFY(shown("StoreReviewDialogPage"));  // stays open
  }

  void laterReportsAndCloses() {
    show();
    openResults();
    tap("appReviewBackButton");
    QTRY_VERIFY(shown("RatingDialogPage"));
    tap("reviewLater");
    QTRY_VERIFY(!shown("RatingDialogPage"));
    QCOMPARE(events().back(), R"(SendReviewLater {"source":"SpywareScan"})");
  }

  // Without a store address there is no in-app review: "Leave review" does nothing.
  void noStoreAddressNoStorePage() {
    show(QString());
    // No rating precedes this dialog, so it is opened directly on the navigator.
    review_->showStoreReviewDialog(scene_->find("rootNavigator"));
    QTRY_VERIFY(shown("StoreReviewDialogPage"));
    const qsizetype opened = launcher_.opens().size();
    tap("reviewLeaveReview");
    // Waiting 0 ms lets queued events run before checking that nothing was opened.
    QTest::qWait(0);
    QCOMPARE(launcher_.opens().size(), opened);
  }
};

KESTRIX_GUI_TEST(ReviewDialogsTest)

}  // namespace tst_review_dialogs

#include "tst_review_dialogs.moc"
