/*
 * Shows a QML TutorialSheet through showTutorialSheet on a Navigator scene and clicks through its
 * steps, checking the answer, the analytics and the layout. initTestCase writes the tutorial QML
 * into a temporary directory once. init builds a fresh navigator scene with a fake route animator
 * and a recording analytics service, and cleanup removes them again. show starts the sheet as a
 * coroutine that stores its answer in answer_, then waits until the first step is loaded and the
 * sheet has slid fully up.
 */
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/navigator_scene.h"
#include "shared_ui/tutorial/tutorial_sheet.h"

namespace tst_tutorial_sheet {

using namespace kestrix::platform;
using namespace kestrix::shared_ui;

namespace {

// A tutorial the way a feature writes one: only its steps.
constexpr char kTutorial[] = R"(
import QtQuick
import Kestrix.SharedUi
TutorialSheet {
    id: tutorial
    property bool openFeaturePageButton: true
    texts: ({ commonNext: "Next" })
    steps: [
        Component {
            TutorialIntroStep {
                analyticsName: "WhatsIt"
                title: "What is it?"
                descriptionParts: [ { text: "It ", fontWeight: 400 }, { text: "checks", fontWeight: 700 } ]
                learnMoreText: "Learn more"
                finishText: "Check now"
                finishEvent: "CheckNowClick"
                showFinishButton: tutorial.openFeaturePageButton
            }
        },
        Component {
            TutorialStep {
                analyticsName: "ItStep1"
                TutorialMarkdown { text: "1. Open **Settings**" }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "ItStep2"
                title: "Why?"
                finishes: true
                buttonText: "Open it"
            }
        }
    ]
}
)";

}  // namespace

class TestTutorialSheet : public QObject {
  Q_OBJECT

 private slots:
  // The file is written once for all tests and loaded by its local URL in showAndKeepAnswer.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(dir_.filePath(QStringLiteral("Tutorial.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kTutorial);
  }

  void init() {
    // The fake animator is set as the default before the scene is built, so the scene's routes get
    // it.
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    scene_ = std::make_unique<KitScene>(QByteArray(kNavigatorScene));
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    scene_->window().show();
    navigator_ = scene_->find<Navigator>(QStringLiteral("navigator"));
    QVERIFY(navigator_);
  }

  void cleanup() {
    // The reverse of init: the scene is destroyed before the services set up for it are removed.
    scene_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  void aFullPassReportsEveryStepAndFinishesWithTrue() {
    show(true);
    QVERIFY(step());
    // The intro step has no progress bar; the bar appears from the second step on.
    QVERIFY(!scene_->find(QStringLiteral("tutorialProgress")));
    QVERIFY(scene_->find(QStringLiteral("tutorialFinish"))->isVisible());
    click(QStringLiteral("tutorialLearnMore"));
    // The progress value is (index + 1) / (steps + 1). With three steps, index 1 gives 2/4 and
    // index 2 gives 3/4.
    QCOMPARE(progressValue(), 2.0 / 4);
    click(QStringLiteral("tutorialButton"));
    QCOMPARE(progressValue(), 3.0 / 4);
    // No answer arrives before the last step's button is pressed.
    QVERIFY(!answer_);
    click(QStringLiteral("tutorialButton"));
    // The answer comes in only once the sheet has closed, hence the QTRY_COMPARE.
    QTRY_COMPARE(answer_, std::optional<bool>(true));
    // Each step reports Shown and then its click, and the closing of the sheet comes last.
    QCOMPARE(trackedNames(), (QStringList{"WhatsItShown", "WhatsItLearnMoreClick", "ItStep1Shown",
                                          "ItStep1ButtonClick", "ItStep2Shown", "ItStep2ButtonClick",
                                          "ModalBottomSheetClosed"}));
    // The sheet has been popped, leaving only the first route.
    QCOMPARE(navigator_->depth(), 1);
  }

  // The close button ends the sheet without a result on any step; the intro's finishing
  // button answers true at once, and is left out when the tutorial asks for that.
  void closingAndFinishingFromTheFirstStep() {
    show(true);
    click(QStringLiteral("tutorialLearnMore"));
    click(QStringLiteral("tutorialClose"));
    // The close button on the second step answers false.
    QTRY_COMPARE(answer_, std::optional<bool>(false));

    show(true);
    QCOMPARE(step()->property("analyticsName").toString(), QStringLiteral("WhatsIt"));
    click(QStringLiteral("tutorialFinish"));
    QTRY_COMPARE(answer_, std::optional<bool>(true));
    // Only the last two events are compared, since the earlier show left its own events in the
    // recorder.
    QCOMPARE(trackedNames().mid(trackedNames().size() - 2),
             (QStringList{"WhatsItCheckNowClick", "ModalBottomSheetClosed"}));

    // With openFeaturePageButton false, the intro's showFinishButton binding hides the finishing
    // button.
    show(false);
    QVERIFY(!scene_->find(QStringLiteral("tutorialFinish"))->isVisible());
  }

  void theFrameLaysOutHandleCloseAndStepFrame() {
    show(true);
    auto* handle = scene_->find(QStringLiteral("tutorialHandle"));
    // The handle is 36 by 5 and sits 6 from the top.
    QCOMPARE(QSizeF(handle->width(), handle->height()), QSizeF(36, 5));
    QCOMPARE(handle->y(), 6.0);
    auto* close = scene_->find(QStringLiteral("tutorialClose"));
    // The close button's centre plus 12 lands 16 from the right edge of the 400-wide scene.
    QCOMPARE(close->mapToScene(QPointF(close->width() / 2 + 12, 0)).x(), 400.0 - 16);
    click(QStringLiteral("tutorialLearnMore"));
    auto* progress = scene_->find(QStringLiteral("tutorialProgress"));
    QCOMPARE(progress->x(), 40.0);
    // The progress bar is inset 40 on each side: 400 - 80 = 320.
    QCOMPARE(progress->width(), 400.0 - 80);
    QCOMPARE(progress->y(), 10.0);
    auto* content = scene_->find(QStringLiteral("tutorialContent"));
    QCOMPARE(content->x(), 24.0);
    auto* bar = scene_->find(QStringLiteral("tutorialBottomBar"));
    // The bottom bar ends flush with the bottom of the 800-high scene.
    QCOMPARE(bar->mapToScene(QPointF(0, bar->height())).y(), 800.0);
  }

 private:
  void show(bool openFeaturePageButton) {
    // Cleared first, so the answer read afterwards comes from this run of the sheet.
    answer_.reset();
    // Held in task_ so the coroutine outlives this call; emplace replaces the task of any earlier
    // show.
    task_.emplace(showAndKeepAnswer({{QStringLiteral("openFeaturePageButton"), openFeaturePageButton}}));
    QTRY_VERIFY(step());
    // The sheet slides up as it comes in: wait until it stands at the bottom.
    QQuickItem* sheet = scene_->find(QStringLiteral("bottomSheet"));
    QTRY_COMPARE(sheet->mapToScene(QPointF(0, sheet->height())).y(), 800.0);
  }

  QCoro::Task<> showAndKeepAnswer(QVariantMap properties) {
    // Written only when the sheet closes; the tests poll answer_ with QTRY.
    answer_ = co_await showTutorialSheet(*navigator_, QUrl::fromLocalFile(dir_.filePath("Tutorial.qml")),
                                         std::move(properties));
  }

  QQuickItem* step() const {
    auto* loader = scene_->find(QStringLiteral("tutorialStep"));
    // Null while the step loader is missing or has no item loaded.
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
  }

  double progressValue() const {
    auto* progress = scene_->find(QStringLiteral("tutorialProgress"));
    // -1 when no progress bar is shown, as on the intro step.
    return progress ? progress->property("value").toDouble() : -1;
  }

  void click(const QString& objectName) {
    QQuickItem* item = scene_->find(objectName);
    QVERIFY2(item, qPrintable(objectName));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
    // Deferred deletions run right after each click, so that a later find does not pick up the
    // item of a step just left.
    KitScene::deleteLaterNow();
  }

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names.append(event.name);
    return names;
  }

  QTemporaryDir dir_;
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<KitScene> scene_;
  Navigator* navigator_ = nullptr;
  std::optional<bool> answer_;
  // The running coroutine of the last show.
  std::optional<QCoro::Task<>> task_;
};

// Registered as a GUI test, since the scene shows a window and receives clicks.
KESTRIX_GUI_TEST(TestTutorialSheet)

}  // namespace tst_tutorial_sheet

#include "tst_tutorial_sheet.moc"
