/*
 * Tests the KitDialogs surfaces (alert, image and text dialogs, custom and blurred custom dialogs,
 * bottom sheets and the blocking page) in a scene where a root navigator wraps a page holding an
 * inner navigator. Before each test, init installs a fake route animator and a recording analytics
 * service, builds kScene, and caches both navigators and the inner page "caller". Tests open a
 * surface from caller_, then check which navigator received the route, its options, how it closes
 * and what Route::completed carries. Private helpers click item centres, drag, open a surface by
 * kind, list tracked event names and build a JS promise together with its settling function.
 * cleanup drops the scene before clearing the global services.
 */
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/dialogs/dialog_routes.h"
#include "shared_ui/dialogs/kit_dialogs.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/dialog_background_blur_style.h"

namespace tst_dialogs {

using namespace kestrix::platform;
using namespace kestrix::shared_ui;

namespace {

// A root navigator around a page that holds a nested navigator, whose page "caller" opens
// the surfaces; a component "content" for dialogs and sheets.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    property alias content: content
    property bool themed: false
    property var resolveAction: null
    property var closeDialog: function(dialog) { Navigation.of(dialog).pop("closed") }
    ModulesThemeProvider {
        anchors.fill: parent
        KitTheme.moduleThemes: parent.themed
        Navigator {
            objectName: "root"
            anchors.fill: parent
            initialRoute: "shell"
            routes: ({ shell: shell })
        }
    }
    Component {
        id: shell
        Item {
            Navigator {
                objectName: "inner"
                anchors.fill: parent
                initialRoute: "tab"
                routes: ({ tab: tab })
            }
        }
    }
    Component {
        id: tab
        Item { objectName: "caller" }
    }
    property alias closing: closing
    Component {
        id: closing
        Rectangle {
            objectName: "closingContent"
            implicitWidth: 200
            implicitHeight: 120
            MouseArea {
                objectName: "closeButton"
                anchors.fill: parent
                onClicked: Navigation.of(parent).pop("closed")
            }
        }
    }
    Component {
        id: content
        Item {
            objectName: "content"
            implicitWidth: 200
            implicitHeight: 120
            property bool keyboardVisible: false
        }
    }
}
)";

}  // namespace

class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  // caller_ is the context item every test opens surfaces from. The two navigators are found by
  // objectName so depths and route names can be checked on each.
  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    scene_ = std::make_unique<KitScene>(QByteArray(kScene));
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    scene_->window().show();
    caller_ = scene_->find("caller");
    root_ = scene_->find<Navigator>("root");
    inner_ = scene_->find<Navigator>("inner");
    QVERIFY(caller_ && root_ && inner_);
  }

  // The scene goes first, while the services it may still report to are installed, and then both
  // globals are cleared.
  void cleanup() {
    scene_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The image-text dialog lands on the root navigator, so the inner one stays at depth 1. It is a
  // see-through, barrier-dismissible route with a 150 ms forward transition. Opening it tracks
  // "Show" + name + "Popup".
  void imagePopupOpensOnTheRootAndItsCloseIconAnswersFalse() {
    Route* route = dialogs_.showImageTextDialog(caller_, QStringLiteral("assets/icons/jailbreak.png"),
                                                QStringLiteral("Got it"), QStringLiteral("WhatIsJailbreak"),
                                                QJSValue(), QStringLiteral("Subtitle"), QStringLiteral("Title"));
    QVERIFY(route);
    QCOMPARE(trackedNames(), QStringList{QStringLiteral("ShowWhatIsJailbreakPopup")});
    QCOMPARE(root_->currentRouteName(), QStringLiteral("WhatIsJailbreak"));
    QCOMPARE(inner_->depth(), 1);
    QCOMPARE(route->options().barrierColor, DialogRoutes::barrierColor());
    QVERIFY(route->options().barrierDismissible);
    QVERIFY(!route->options().opaque);
    QCOMPARE(route->options().transition.forward, std::chrono::milliseconds(150));

    QQuickItem* body = scene_->find("imageDialogBody");
    QVERIFY(body);
    QCOMPARE(body->y(), 222.0);
    QCOMPARE(scene_->find("dialogTitle")->property("text").toString(), QStringLiteral("Title"));

    // Every corner of the card is rounded, the header's as the body's: inside each corner's
    // cut the barrier shows, as it does beside the card (the software renderer clips square),
    // to within a rounding of the blend.
    QQuickItem* card = scene_->find("alertDialogCard");
    const QRect cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).toRect();
    // A single grab of the rendered window supplies every pixel compared below.
    const QImage shown = scene_->window().grabWindow();
    const auto pixel = [&shown](QPoint at) { return shown.pixelColor(at); };
    for (const QPoint& corner : {cardRect.topLeft(), cardRect.topRight(), cardRect.bottomLeft(), cardRect.bottomRight()}) {
      // inward and downward are +1 or -1 depending on the corner, so inCut lies 3 px diagonally
      // inside the card and beside lies 3 px outside it horizontally at the same height. At the
      // top-left corner (x, y), inCut is (x+3, y+3) and beside is (x-3, y+3).
      const int inward = corner.x() == cardRect.left() ? 1 : -1;
      const int downward = corner.y() == cardRect.top() ? 1 : -1;
      const QPoint inCut = corner + QPoint(3 * inward, 3 * downward);
      const QPoint beside = corner + QPoint(-3 * inward, 3 * downward);
      const QColor a = pixel(inCut);
      const QColor b = pixel(beside);
      // Sum of the absolute RGB differences, ignoring alpha. Up to 6 is accepted as blending
      // rounding.
      const int difference = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
      QVERIFY2(difference <= 6,
               qPrintable(QStringLiteral("the corner at %1,%2 shows %3, beside it %4")
                              .arg(corner.x()).arg(corner.y()).arg(pixel(inCut).name(), pixel(beside).name())));
    }

    // The close icon completes the route with false and tracks name + "BackClicked", making two
    // events in all.
    QSignalSpy completed(route, &Route::completed);
    click(scene_->find("imageDialogClose"));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed[0][0], QVariant(false));
    QCOMPARE(trackedNames().last(), QStringLiteral("WhatIsJailbreakBackClicked"));
    QCOMPARE(analytics_->tracked().size(), size_t(2));
  }

  // Every surface closes on its action, through its content; only the surface's route
  // goes, the caller's page stays.
  void eachSurfaceClosesOnItsAction_data() {
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVariant>("result");
    // Every row uses the "closing" component, whose "closeButton" MouseArea pops its own route
    // with "closed". Only the kind of surface differs between rows.
    QTest::newRow("alert dialog") << "alert" << "closeButton" << QVariant(QStringLiteral("closed"));
    QTest::newRow("image dialog") << "image" << "closeButton" << QVariant(QStringLiteral("closed"));
    QTest::newRow("bottom sheet") << "sheet" << "closeButton" << QVariant(QStringLiteral("closed"));
    QTest::newRow("custom dialog") << "custom" << "closeButton" << QVariant(QStringLiteral("closed"));
    QTest::newRow("blurred custom dialog") << "blurredCustom" << "closeButton" << QVariant(QStringLiteral("closed"));
  }
  void eachSurfaceClosesOnItsAction() {
    QFETCH(QString, surface);
    QFETCH(QString, button);
    QFETCH(QVariant, result);
    // Only the blurred row turns module themes on, and that is what makes show() open the blurred
    // custom variant.
    scene_->root()->setProperty("themed", surface == QLatin1String("blurredCustom"));
    Route* route = show(surface, caller_, scene_->root()->property("closing").value<QQmlComponent*>());
    QVERIFY(route);
    QSignalSpy completed(route, &Route::completed);
    QQuickItem* pressed = nullptr;
    // Polls because the content may appear or become visible only after the route transition. The
    // assignment inside the check keeps the found item for the click.
    QTRY_VERIFY((pressed = scene_->find(button)) && pressed->isVisible());
    click(pressed);
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed[0][0], result);
    // Each navigator is back to its single starting route, wherever the surface had been pushed,
    // and the caller page still exists.
    QCOMPARE(root_->depth(), 1);
    QCOMPARE(inner_->depth(), 1);
    QVERIFY(scene_->find("caller"));
  }

  // A surface closes when the page that asked for it leaves its navigator (here taken out
  // from under the surface), on whichever navigator the surface stands: what a page hands
  // over is made in its context and would stop working with it.
  void eachSurfaceClosesWhenItsPageLeaves_data() {
    QTest::addColumn<QString>("surface");
    QTest::newRow("alert dialog") << "alert";
    QTest::newRow("image dialog") << "image";
    QTest::newRow("bottom sheet") << "sheet";
    QTest::newRow("custom dialog") << "custom";
  }
  void eachSurfaceClosesWhenItsPageLeaves() {
    QFETCH(QString, surface);
    // An extra "asker" route on the inner navigator is the page that opens the surface, so it can
    // be removed without touching "tab". QPointer turns null if that route is deleted.
    auto* content = scene_->root()->property("content").value<QQmlComponent*>();
    Route::Options options;
    QPointer<Route> asker;
    (void)inner_->push(std::make_unique<Route>(RouteSettings{QStringLiteral("asker"), {}}, content, options));
    asker = inner_->currentRoute();
    QVERIFY(asker && asker->page());
    Route* route = show(surface, asker->page(), content);
    QVERIFY(route);
    QSignalSpy completed(route, &Route::completed);
    // Removing the asker from under the surface must complete the surface's route. Afterwards each
    // navigator holds only its starting route.
    QVERIFY(inner_->removeRoute(asker));
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(root_->routeNames(), QStringList{QStringLiteral("shell")});
    QCOMPARE(inner_->routeNames(), QStringList{QStringLiteral("tab")});
  }

  // A click at (5, 5) lands on the barrier. The alert completes with an invalid QVariant, which is
  // how dismissal without a value shows.
  void aTapOutsideAnAlertDismissesItWithoutAValue() {
    auto* content = scene_->root()->property("content").value<QQmlComponent*>();
    Route* route = dialogs_.showAlertDialog(caller_, content, QStringLiteral("Plain"));
    QVERIFY(route);
    QSignalSpy completed(route, &Route::completed);
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(completed.size(), 1);
    QVERIFY(!completed[0][0].isValid());
    QCOMPARE(root_->depth(), 1);
  }

  // Without a height the sheet is 720 high in the 800-high window; 0.5 gives 400. The sheet is
  // closed by popping, by a barrier tap or by a drag.
  void sheetsTakeTheirHeightAndReportClosingOnce_data() {
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("closing");
    QTest::newRow("default, popped") << QVariant() << 720.0 << "pop";
    QTest::newRow("half, barrier") << QVariant(0.5) << 400.0 << "barrier";
    QTest::newRow("half, dragged down") << QVariant(0.5) << 400.0 << "drag";
  }
  void sheetsTakeTheirHeightAndReportClosingOnce() {
    QFETCH(QVariant, height);
    QFETCH(double, expected);
    QFETCH(QString, closing);
    auto* content = scene_->root()->property("content").value<QQmlComponent*>();
    Route* route = dialogs_.showRoundedModalBottomSheet(caller_, content, height);
    QVERIFY(route);
    // Sheets go on the inner navigator, unlike the image dialog, which goes on the root.
    QCOMPARE(inner_->depth(), 2);
    QCOMPARE(scene_->find("bottomSheet")->height(), expected);
    int eventsWhenCallerHeard = -1;
    // Counting the tracked events when the caller hears completion proves two things.
    // "ModalBottomSheetClosed" is tracked before completion, and it is tracked only once,
    // whichever way the sheet closed.
    connect(route, &Route::completed, this, [&] { eventsWhenCallerHeard = int(analytics_->tracked().size()); });
    if (closing == QLatin1String("barrier")) {
      // With the sheet at half height, its top is at 400, so y 20 is on the barrier.
      QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, QPoint(200, 20));
    } else if (closing == QLatin1String("drag")) {
      // y 605 is on the sheet, and 180 down is enough to close it. The lambda does nothing, so the
      // release follows straight after the moves.
      dragDown(QPoint(200, 605), 180, [] {});
    } else {
      inner_->pop(QStringLiteral("done"));
    }
    QCOMPARE(eventsWhenCallerHeard, 1);
    QCOMPARE(trackedNames(), QStringList{QStringLiteral("ModalBottomSheetClosed")});
  }

  // A see-through route pushed while the sheet is being dragged stays: the drag closes the
  // sheet only.
  void draggingASheetDownClosesThatSheetOnly() {
    auto* content = scene_->root()->property("content").value<QQmlComponent*>();
    Route* route = dialogs_.showRoundedModalBottomSheet(caller_, content, QVariant(0.5));
    QVERIFY(route);
    QSignalSpy completed(route, &Route::completed);
    // The overlay is pushed mid-drag, while the button is still down, so it already sits above the
    // sheet when the release closes the sheet.
    dragDown(QPoint(200, 605), 180, [&] {
      Route::Options options;
      options.opaque = false;
      options.modal = false;
      (void)inner_->push(std::make_unique<Route>(RouteSettings{QStringLiteral("overlay"), {}}, content, options));
    });
    QCOMPARE(completed.size(), 1);
    // Only the sheet has gone; the overlay now stands directly on "tab".
    QCOMPARE(inner_->routeNames(), QStringList({QStringLiteral("tab"), QStringLiteral("overlay")}));
    QCOMPARE(trackedNames(), QStringList{QStringLiteral("ModalBottomSheetClosed")});
  }

  void blockingPageClosesWhenTheOperationEnds_data() {
    QTest::addColumn<QString>("outcome");
    QTest::newRow("fails") << "reject";
    QTest::newRow("succeeds") << "resolve";
  }
  // The blocking page goes on the inner navigator, cannot be dismissed from the barrier and has no
  // forward transition. Settling the promise either way, with the reason "why", must close it.
  void blockingPageClosesWhenTheOperationEnds() {
    QFETCH(QString, outcome);
    QJSValue settle;
    const QJSValue promise = makePromise(&settle, outcome);
    Route* route = dialogs_.showDisableScreenDialog(caller_, promise);
    QVERIFY(route);
    QCOMPARE(inner_->depth(), 2);
    QVERIFY(!route->options().barrierDismissible);
    QCOMPARE(route->options().transition.forward, std::chrono::milliseconds(0));
    settle.call({QJSValue(QStringLiteral("why"))});
    QTRY_COMPARE(inner_->depth(), 1);
  }

  // A second "tab" page is pushed above the blocking page before the promise resolves. After a
  // short wait the depth is still 3 and the blocking route is still active. Popping the top page
  // lets it close, leaving depth 1.
  void blockingPageRemovesItsOwnRouteOnly() {
    QJSValue settle;
    const QJSValue promise = makePromise(&settle, QStringLiteral("resolve"));
    QPointer<Route> blocking = dialogs_.showDisableScreenDialog(caller_, promise);
    inner_->pushNamedPage(QStringLiteral("tab"));
    QCOMPARE(inner_->depth(), 3);
    settle.call();
    QTest::qWait(5);
    // The route on top stays; the blocking page goes once it is on top again.
    QCOMPARE(inner_->depth(), 3);
    QVERIFY(blocking && blocking->isActive());
    inner_->pop();
    QTRY_COMPARE(inner_->depth(), 1);
  }

  void blockingPageForAnOperationThatIsAlreadyDone() {
    // The static overload takes a QCoro task. A task that is already complete still leaves the
    // inner navigator at depth 1 in the end. The returned task is waited on so it finishes before
    // the test ends.
    QCoro::Task<> task = KitDialogs::showDisableScreenDialog(caller_, []() -> QCoro::Task<> { co_return; }());
    QTRY_COMPARE(inner_->depth(), 1);
    QCoro::waitFor(std::move(task));
  }

  void customDialogFollowsTheSharedTheme() {
    auto* content = scene_->root()->property("content").value<QQmlComponent*>();
    // Without module themes, the custom dialog uses the standard barrier colour and passes no
    // "blur" argument. Popping the root removes it before the themed run.
    Route* plain = dialogs_.showCustomDialog(caller_, content);
    QVERIFY(plain);
    QCOMPARE(plain->options().barrierColor, DialogRoutes::barrierColor());
    QVERIFY(!plain->arguments().toMap().contains(QStringLiteral("blur")));
    root_->pop();

    // With module themes on, the barrier is fully transparent, the transition takes 300 ms, and
    // the blur style (sigmaX 50, black at 0.7 alpha) travels in the route's arguments map.
    scene_->root()->setProperty("themed", true);
    Route* blurred = dialogs_.showCustomDialog(caller_, content);
    QVERIFY(blurred);
    QCOMPARE(blurred->options().barrierColor.alpha(), 0);
    QVERIFY(blurred->options().barrierDismissible);
    QCOMPARE(blurred->options().transition.forward, std::chrono::milliseconds(300));
    const auto blur = blurred->arguments().toMap().value(QStringLiteral("blur")).value<DialogBackgroundBlurStyle>();
    QCOMPARE(blur.sigmaX, 50.0);
    QCOMPARE(blur.color, QColor::fromRgbF(0, 0, 0, 0.7f));
    // Under the software renderer the backdrop is its tint alone.
    QQuickItem* backdrop = scene_->find("customDialogBackdrop");
    QVERIFY(backdrop && backdrop->isVisible());
    QCOMPARE(backdrop->property("blurs").toBool(), false);
  }

  // The button's callback gets the dialog, so it can close it with a value.
  void textDialogButtonsHandTheirDialogToTheAction_data() {
    QTest::addColumn<bool>("stateful");
    QTest::newRow("text dialog") << false;
    QTest::newRow("stateful text dialog") << true;
  }
  void textDialogButtonsHandTheirDialogToTheAction() {
    QFETCH(bool, stateful);
    // closeDialog pops whatever dialog it is given with "closed". A completion value of "closed"
    // therefore shows the button passed its own dialog to the action.
    const QJSValue close = scene_->root()->property("closeDialog").value<QJSValue>();
    Route* route = stateful ? dialogs_.showImageStatefullTextDialog(caller_, QStringLiteral("Remove"), close,
                                                                    QStringLiteral("Sure?"), QStringLiteral("Remove"))
                            : dialogs_.showImageTextDialog(caller_, QStringLiteral("assets/icons/hands.png"),
                                                           QStringLiteral("Let's go"), QStringLiteral("FirstBreach"),
                                                           close, QStringLiteral("Subtitle"), QStringLiteral("Title"));
    QVERIFY(route);
    QSignalSpy completed(route, &Route::completed);
    click(scene_->find("dialogButton"));
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed[0][0], QVariant(QStringLiteral("closed")));
    QCOMPARE(root_->depth(), 1);
  }

  void statefulDialogButtonShowsProgressUntilTheActionEnds() {
    QJSValue settle;
    const QJSValue promise = makePromise(&settle, QStringLiteral("resolve"));
    // Builds an action that ignores the dialog and returns the pending promise, so the button
    // should stay in progress until settle is called.
    QJSValue action = scene_->engine().evaluate(QStringLiteral("(function(p) { return function(dialog) { return p } })"))
                          .call({promise});
    Route* route = dialogs_.showImageStatefullTextDialog(caller_, QStringLiteral("Delete"), action,
                                                         QStringLiteral("Sure?"), QStringLiteral("Delete address"));
    QVERIFY(route);
    // The test passes no route name. The dialog supplies "DeleteSarvEmail" and uses it for both
    // the popup and the button events.
    QCOMPARE(route->name(), QStringLiteral("DeleteSarvEmail"));
    QQuickItem* button = scene_->find("dialogButton");
    click(button);
    QCOMPARE(button->property("buttonState").toInt(), int(ButtonState::progress));
    QCOMPARE(trackedNames(), QStringList({QStringLiteral("ShowDeleteSarvEmailPopup"),
                                          QStringLiteral("ButtonDeleteSarvEmailPressed")}));
    settle.call();
    // Polls because the promise's resolution reaches QML only once the event loop runs.
    QTRY_COMPARE(button->property("buttonState").toInt(), int(ButtonState::enabled));
  }

 private:
  // Opens the named kind of surface from `context` with `content`.
  Route* show(const QString& surface, QQuickItem* context, QQmlComponent* content) {
    // Any kind other than alert, image or sheet opens a custom dialog. This covers both "custom"
    // and "blurredCustom", which differ only by the scene's themed flag.
    if (surface == QLatin1String("alert")) return dialogs_.showAlertDialog(context, content, QStringLiteral("Plain"));
    if (surface == QLatin1String("image")) {
      return dialogs_.showImageDialog(context, QStringLiteral("assets/icons/jailbreak.png"), content,
                                      QStringLiteral("Picture"));
    }
    // Always opened at half height.
    if (surface == QLatin1String("sheet")) return dialogs_.showRoundedModalBottomSheet(context, content, 0.5);
    return dialogs_.showCustomDialog(context, content);
  }

  // Presses at `from`, moves `distance` down in ten steps, runs `beforeRelease`, releases.
  // A half-high sheet starts at 400, or lower while it slides in: press below 600.
  void dragDown(QPoint from, int distance, const std::function<void()>& beforeRelease) {
    QTest::mousePress(&scene_->window(), Qt::LeftButton, {}, from);
    for (int step = 0; step < 10; ++step) {
      // Each step moves distance / 10 with integer division. For 180 that is 18 per step, ending
      // exactly 180 lower; a distance not divisible by ten would end short.
      from.ry() += distance / 10;
      QTest::mouseMove(&scene_->window(), from);
    }
    // Runs while the button is still held, so a test can change the navigation stack mid-drag.
    beforeRelease();
    QTest::mouseRelease(&scene_->window(), Qt::LeftButton, {}, from);
  }

  // Event names in the order they were tracked.
  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names.append(event.name);
    return names;
  }

  // A promise and the function that settles it (resolves it, or rejects it).
  QJSValue makePromise(QJSValue* settle, const QString& how) {
    // A Promise executor runs synchronously in the constructor, so s already holds res or rej when
    // the array is returned. Index 0 is the promise and index 1 its settler.
    QJSValue pair = scene_->engine().evaluate(
        QStringLiteral("(function() { var s; var p = new Promise(function(res, rej) { s = %1 }); return [p, s] })()")
            .arg(how == QLatin1String("reject") ? QStringLiteral("rej") : QStringLiteral("res")));
    *settle = pair.property(1);
    return pair.property(0);
  }

  void click(QQuickItem* item) {
    QVERIFY(item);
    // Clicks the item's centre, mapped into window coordinates.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<KitScene> scene_;
  // Reused across tests, since each call takes its context item explicitly.
  KitDialogs dialogs_;
  // Non-owning pointers into scene_, valid only until cleanup and set again by init.
  QQuickItem* caller_ = nullptr;
  Navigator* root_ = nullptr;
  Navigator* inner_ = nullptr;
};

KESTRIX_GUI_TEST(TestDialogs)

}  // namespace tst_dialogs

#include "tst_dialogs.moc"
