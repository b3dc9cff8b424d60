#include <QFile>
#include <QPointer>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QQuickItem>
#include <QTest>
#include <optional>

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/manuals/anti_spy_setup_feature.h"
#include "kestrix_mobile/manuals/manuals_world.h"
#include "kestrix_mobile/manuals/register_manuals_types.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/file_cache/recording_file_cache.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/system_back.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/navigator_scene.h"
#include "shared_ui/video/pending_file_path.h"

namespace tst_manuals_screens {

using namespace kestrix;
using namespace kestrix::mobile;
using platform::Navigator;
using ::KitScene;

namespace {

const QString kEnglish = RecommendationsProvider::kDefaultPath;
const QUrl kVideoUrl(QStringLiteral("http://127.0.0.1:9/step-3.mp4"));

}  // namespace

// The way through the guides in a navigator: first entry, the steps page's Done / Undo with
// its praise bar and completion popups, and what happens when the page goes meanwhile.
class TestManualsScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { registerManualsTypes(); }

  void init() {
    platform::RouteAnimator::setDefaultAnimator(std::make_shared<platform::FakeRouteAnimator>());
    analytics_ = std::make_shared<platform::RecordingAnalyticsService>();
    platform::installAnalyticsService(analytics_);
    world_.emplace();
    // "device" holds guides 1 and 2, "location" guide 3.
    world_->assets.files.insert(kEnglish, guide_samples::iphoneDocument({{"device", {1, 2}}, {"location", {3}}}));
    repo_ = world_->createRepo();
    settings_.emplace(&snapshots_, [] { return QLocale(QLocale::English); });
    cubit_.emplace(*repo_, *settings_);
    dashboard_.emplace(clock_);
    feature_.emplace(*cubit_, *dashboard_->dashboard, []() -> QCoro::Task<bool> { co_return false; },
                     kVideoUrl, videos_, clock_);
    scene_.emplace(QByteArray(kNavigatorScene));
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    scene_->window().show();
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
  }

  void cleanup() {
    scene_.reset();
    feature_.reset();
    dashboard_.reset();
    cubit_.reset();
    settings_.reset();
    repo_.reset();
    world_.reset();
    platform::installAnalyticsService(nullptr);
    platform::RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The first entry shows the tutorial; "Set up now" marks it seen and opens the areas page;
  // the next entry goes straight there.
  void theFirstEntryShowsTheTutorialOnce() {
    feature_->open(navigator_, localization_.texts());
    QTRY_VERIFY(scene_->find(QStringLiteral("tutorialFinish")));
    waitForSheet();
    tap("tutorialFinish");
    QTRY_COMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areasRoute);
    QVERIFY(dashboard_->dashboard->isInfoPopupShown(core::FeatureType::antiSpySetup));
    navigator_->pop();
    QTRY_COMPARE(navigator_->depth(), 1);
    feature_->open(navigator_, localization_.texts());
    QTRY_COMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areasRoute);
    QCOMPARE(events().count("WhatsAntiSpySetupShown"), 1);
  }

  // The how-it-works step plays the tutorial video from its copy downloaded through the file
  // cache, not from the network address.
  void theTutorialVideoPlaysItsCopyFromTheFileCache() {
    videos_.serve(kVideoUrl, "clip");
    feature_->showHelp(navigator_, localization_.texts());
    QTRY_VERIFY(scene_->find(QStringLiteral("antiSpySetupTutorial")));
    waitForSheet();
    QObject* sheet = scene_->find(QStringLiteral("antiSpySetupTutorial"));
    QObject* pages = sheet->property("tutorial").value<QObject*>();
    QVERIFY(pages);
    for (int step = 0; step < 3; ++step) QVERIFY(QMetaObject::invokeMethod(pages, "nextPage"));
    QTRY_VERIFY(scene_->find(QStringLiteral("antiSpySetupTutorialVideo")));
    QObject* video = scene_->find(QStringLiteral("antiSpySetupTutorialVideo"));
    auto* pending = video->property("filePath").value<shared_ui::PendingFilePath*>();
    QVERIFY(pending);
    QCOMPARE(video->property("networkUrl").toString(), QString());
    QFile copy(QCoro::waitFor(pending->path()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("clip"));
    QCOMPARE(videos_.downloads().size(), 1);
    QCOMPARE(videos_.downloads().at(0).first, kVideoUrl);
  }

  // A guide with more to do in its area: the praise bar, the page closes after the pause.
  // The last guide of the area: no praise bar, the steps page closes, the area's popup with
  // its texts, and "Got it" closes the area page too.
  void finishingAnAreaClosesBothPagesBehindItsPopup() {
    QVERIFY(openSteps(0, 0));
    tap("manualStepsDone");
    QTRY_VERIFY(scene_->find(QStringLiteral("praiseBar")));
    QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::stepsRoute);
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTRY_COMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areaRoute);
    QVERIFY(events().contains("ButtonDonePressed"));

    closePraise();
    QVERIFY(openSteps(0, 1));
    tap("manualStepsDone");
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTRY_VERIFY(scene_->find(QStringLiteral("allDonePage")));
    QVERIFY(!scene_->find(QStringLiteral("praiseBar")));
    QCOMPARE(scene_->find(QStringLiteral("allDoneHeader"))->property("text").toString(),
             QStringLiteral("That’s it! Your device is now secured."));
    const auto shown = std::find_if(analytics_->tracked().begin(), analytics_->tracked().end(),
                                    [](const auto& event) { return event.name == QLatin1String("ShowAllDonePopup"); });
    QVERIFY(shown != analytics_->tracked().end());
    QCOMPARE(shown->properties, (nlohmann::ordered_json{{"category", "device"}}));
    waitForSheet();
    tap("allDoneGotIt");
    QTRY_COMPARE(navigator_->depth(), 1);
    QVERIFY(!repo_->areAllAreasFinished());
  }

  // The praise bar outlives the steps page that asked for it and still goes by its own close
  // button or after its 3 seconds; a second praise replaces the first. Drawn on top, it is
  // what the phone's back closes, leaving the area page beneath it.
  void thePraiseOutlivesItsPage_data() {
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("close button") << "button";
    QTest::newRow("3 seconds") << "timer";
    QTest::newRow("leaving the area page") << "leaving";
    QTest::newRow("the phone's back") << "back";
  }
  void thePraiseOutlivesItsPage() {
    QFETCH(QString, closedBy);
    QPointer<QQuickItem> page = openSteps(0, 0);
    QVERIFY(page);
    tap("manualStepsDone");
    QTRY_VERIFY(scene_->find(QStringLiteral("praiseBar")));
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTRY_VERIFY((KitScene::deleteLaterNow(), page.isNull()));
    QQuickItem* bar = scene_->find(QStringLiteral("praiseBar"));
    QVERIFY(bar && bar->isVisible());
    QVERIFY(!scene_->find(QStringLiteral("praiseText"))->property("text").toString().isEmpty());
    if (closedBy == QLatin1String("button")) {
      tap("praiseClose");
    } else if (closedBy == QLatin1String("timer")) {
      clock_.advance(AntiSpySetupFeature::kPraiseShown - AntiSpySetupFeature::kButtonRest);
      KitScene::deleteLaterNow();
    } else if (closedBy == QLatin1String("leaving")) {
      QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areaRoute);
      QVERIFY(navigator_->pop());
      KitScene::deleteLaterNow();
    } else {
      platform::SystemBack::goBack(*scene_->root());
      KitScene::deleteLaterNow();
      QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areaRoute);
    }
    QVERIFY(!scene_->find(QStringLiteral("praiseBar")));
  }

  // The very last guide shows the general popup, without the celebration.
  void theLastGuideOfAllShowsTheGeneralPopup() {
    for (qint64 id : {1, 2}) QCoro::waitFor(repo_->setFinished({id, {}, {}, {}}));
    QVERIFY(openSteps(1, 0));
    tap("manualStepsDone");
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTRY_VERIFY(scene_->find(QStringLiteral("allDonePage")));
    QCOMPARE(scene_->find(QStringLiteral("allDonePage"))->property("general").toBool(), true);
    QVERIFY(!scene_->find(QStringLiteral("allDoneLottie")));
    QCOMPARE(repo_->getScore(), 99.965);
  }

  // Undo leaves the page open showing "Done" again, with no praise and no popup.
  void undoKeepsThePageOpen() {
    QCoro::waitFor(repo_->setFinished({1, {}, {}, {}}));
    QQuickItem* page = openSteps(0, 0);
    QVERIFY(page);
    QCOMPARE(page->property("isButtonUndo").toBool(), true);
    tap("manualStepsDone");
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTRY_COMPARE(page->property("doneButtonState").toInt(), 0);
    QCOMPARE(page->property("isButtonUndo").toBool(), false);
    QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::stepsRoute);
    QVERIFY(!scene_->find(QStringLiteral("praiseBar")));
    QVERIFY(events().contains("ButtonUndoPressed"));
  }

  // Leaving the steps page during the pause: nothing crashes and nothing else is closed.
  void leavingThePageMidSequenceClosesNothingElse() {
    QVERIFY(openSteps(0, 1));
    tap("manualStepsDone");
    navigator_->pop();
    QTRY_COMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areaRoute);
    clock_.advance(AntiSpySetupFeature::kButtonRest);
    QTest::qWait(20);
    QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::areaRoute);
    QVERIFY(!scene_->find(QStringLiteral("allDonePage")));
  }

  // A marking that cannot be stored gives the button back and is reported.
  void aFailedMarkingEnablesTheButtonAgain() {
    QQuickItem* page = openSteps(0, 0);
    QVERIFY(page);
    world_->store->closeBox(AntiSpySetupRepo::kBoxName);
    tap("manualStepsDone");
    QTRY_COMPARE(world_->crashes->events().size(), size_t(1));
    QCOMPARE(page->property("doneButtonState").toInt(), 0);
    QCOMPARE(navigator_->currentRouteName(), AntiSpySetupFeature::stepsRoute);
  }

  // Read right to left, an area's progress bar fills from its right end.
  void anAreasProgressFillsFromTheRightWhenMirrored() {
    KitScene scene(R"(
import QtQuick
import Kestrix.Manuals
Item {
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    ManualProgressBar { finished: 1; total: 4 }
}
)");
    QQuickItem* fill = scene.find(QStringLiteral("manualProgressFill"));
    QVERIFY2(fill, qPrintable(scene.errors()));
    QCOMPARE(fill->width(), 25.0);
    QCOMPARE(fill->x(), 75.0);
  }

 private:
  // Opens the area page (unless it is open) and a guide's steps page on top of it; the steps
  // page (null when either did not open).
  QQuickItem* openSteps(int area, int recommendation) {
    if (navigator_->currentRouteName() != AntiSpySetupFeature::areaRoute) feature_->openArea(navigator_, area, localization_.texts());
    if (!QTest::qWaitFor([&] { return navigator_->currentRouteName() == AntiSpySetupFeature::areaRoute; })) return nullptr;
    QQuickItem* areaPage = scene_->find(QStringLiteral("ManualCategoriesPage"));
    if (!areaPage) return nullptr;
    feature_->openRecommendation(areaPage, area, recommendation, localization_.texts());
    if (!QTest::qWaitFor([&] { return navigator_->currentRouteName() == AntiSpySetupFeature::stepsRoute; })) return nullptr;
    QList<QQuickItem*> pages = scene_->root()->findChildren<QQuickItem*>(QStringLiteral("ManualStepsPage"));
    return pages.isEmpty() ? nullptr : pages.last();
  }

  // Until the bottom sheet has come up in full.
  void waitForSheet() {
    QQuickItem* sheet = scene_->find(QStringLiteral("bottomSheet"));
    QVERIFY(sheet);
    QTRY_COMPARE(sheet->mapToScene(QPointF(0, sheet->height())).y(), 800.0);
  }

  void closePraise() {
    if (QQuickItem* bar = scene_->find(QStringLiteral("praiseBar"))) {
      navigator_->closeOverlay(bar);
      KitScene::deleteLaterNow();
    }
  }

  void tap(const char* objectName) {
    QList<QQuickItem*> found = scene_->root()->findChildren<QQuickItem*>(QString::fromLatin1(objectName));
    QQuickItem* item = found.isEmpty() ? nullptr : found.last();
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

  platform::FakeClock clock_;
  l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<platform::RecordingAnalyticsService> analytics_;
  std::optional<ManualsWorld> world_;
  std::unique_ptr<AntiSpySetupRepo> repo_;
  platform::InMemorySnapshotStore snapshots_;
  std::optional<SettingsCubit> settings_;
  std::optional<AreasCubit> cubit_;
  std::optional<DashboardFixture> dashboard_;
  platform::RecordingFileCache videos_;
  std::optional<AntiSpySetupFeature> feature_;
  std::optional<KitScene> scene_;
  Navigator* navigator_ = nullptr;
};

KESTRIX_GUI_TEST(TestManualsScreens)

}  // namespace tst_manuals_screens

#include "tst_manuals_screens.moc"
