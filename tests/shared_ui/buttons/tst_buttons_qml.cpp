/*
 * Drives RoundedTextButton and RoundedStateFullButton in a live window. Before each test, init
 * builds a fresh scene: a Navigator whose home page holds five buttons, a recording analytics
 * service and a PressProbe exposed to QML as "probe". Actions call probe.pressed(navigator), so
 * the probe records which navigator the button handed over and how many events had been tracked at
 * that moment. That count is how the tests prove the event is sent before the callback. cleanup
 * tears the scene down and clears the global animator and analytics service.
 */
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/kit_scene.h"

namespace tst_buttons_qml {

using namespace kestrix::platform;
using kestrix::shared_ui::ButtonState;

namespace {

// Records the presses that reach a button's callback, with the number of analytics events
// sent by then.
class PressProbe : public QObject {
  Q_OBJECT
  Q_PROPERTY(int state MEMBER state NOTIFY stateChanged)

 public:
  // Holds a reference, not ownership. The test fixture keeps the service alive in analytics_ for
  // as long as the probe exists.
  explicit PressProbe(RecordingAnalyticsService& analytics) : analytics_(analytics) {}

  // Called from QML actions. The appended count is the number of tracked events when the callback
  // began.
  Q_INVOKABLE void pressed(QObject* navigator) {
    navigators.append(navigator);
    eventsBeforeCallback.append(int(analytics_.tracked().size()));
  }

  // Bound to the stateful button's buttonState. Because the property is MEMBER with NOTIFY,
  // setProperty emits stateChanged and the QML binding updates.
  int state = int(ButtonState::enabled);
  QList<QObject*> navigators;
  QList<int> eventsBeforeCallback;

 signals:
  void stateChanged();

 private:
  RecordingAnalyticsService& analytics_;
};

}  // namespace

class TestButtonsQml : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test. The animator and analytics service are installed before the scene
  // exists, so routes pushed during creation already use them. The probe must be a context
  // property before create(), since the QML binds to "probe".
  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    probe_ = std::make_unique<PressProbe>(*analytics_);
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty(QStringLiteral("probe"), probe_.get());
    QVERIFY2(scene_->create(R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page })
    }
    Component {
        id: page
        Item {
            RoundedTextButton {
                objectName: "named"; y: 0; text: "Fix"
                analyticsName: "Leave review"; analyticOptions: ({ zeta: 1, alpha: "a" })
                action: function(navigator) { probe.pressed(navigator) }
            }
            RoundedTextButton { objectName: "inert"; y: 60; text: "Inert"; analyticsName: "Inert" }
            RoundedTextButton {
                objectName: "anonymous"; y: 120; text: "Plain"
                action: function(navigator) { probe.pressed(navigator) }
            }
            RoundedStateFullButton {
                objectName: "stateful"; y: 180; text: "Resend"
                analyticsName: "ResendCode"
                buttonState: probe.state
                action: function(navigator) { probe.pressed(navigator) }
            }
            RoundedTextButton {
                objectName: "narrow"; y: 240; text: "Narrow"
                style: RoundedButtonStyles.transparentText({ width: 200 })
            }
        }
    }
}
)"),
             qPrintable(scene_->errors()));
    scene_->window().show();
  }

  // Destroys the scene before the probe it refers to, then clears both global services so no later
  // test sees them.
  void cleanup() {
    scene_.reset();
    probe_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The named button hands over the Navigator called "navigator". One event is already tracked
  // when the callback runs, so reporting comes first. The properties keep the QML object's key
  // order, zeta before alpha.
  void pressSendsTheEventBeforeTheCallbackWithTheNearestNavigator() {
    click("named");
    QCOMPARE(probe_->navigators.size(), 1);
    QCOMPARE(probe_->navigators[0], scene_->find<Navigator>("navigator"));
    QCOMPARE(probe_->eventsBeforeCallback, QList<int>{1});
    QCOMPARE(analytics_->tracked()[0].name, QStringLiteral("ButtonLeave reviewPressed"));
    QCOMPARE(analytics_->tracked()[0].properties.dump(), std::string(R"({"zeta":1,"alpha":"a"})"));
  }

  // "inert" has a name but no action and tracks nothing. "anonymous" has an action but no name, so
  // its callback runs once with zero events tracked.
  void withoutCallbackInertAndSilent_withoutNameNoEvent() {
    click("inert");
    click("anonymous");
    QCOMPARE(probe_->navigators.size(), 1);
    QCOMPARE(probe_->eventsBeforeCallback, QList<int>{0});
    QVERIFY(analytics_->tracked().empty());
  }

  // The default style gives 344 by 48. transparentText with only a width of 200 keeps the default
  // height of 48.
  void sizes() {
    QCOMPARE(scene_->find("named")->size(), QSizeF(344, 48));
    QCOMPARE(scene_->find("narrow")->size(), QSizeF(200, 48));
  }

  // The button is shaded only while a finger is down on it: after a tap the pointer's last
  // place still lies on the button, and a phone has no hover (the code page's "Contact
  // support" stayed grey when the sheet it had opened closed).
  void shadedOnlyWhilePressed() {
    QQuickItem* button = scene_->find("named");
    QQuickItem* shade = button->findChild<QQuickItem*>(QStringLiteral("roundedButtonShade"));
    QVERIFY(shade);
    // Press and release at the centre, so the pointer's last position still lies on the button
    // afterwards.
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mousePress(&scene_->window(), Qt::LeftButton, {}, centre);
    QVERIFY(shade->isVisible());
    QTest::mouseRelease(&scene_->window(), Qt::LeftButton, {}, centre);
    // Each frame delivers hover anew at the pointer's last place.
    QSignalSpy frame(&scene_->window(), &QQuickWindow::frameSwapped);
    // Requesting an update and waiting for frameSwapped lets a frame pass after the release before
    // visibility is checked.
    scene_->window().update();
    QVERIFY(frame.wait());
    QVERIFY(!shade->isVisible());
  }

  // Moves the button through progress, disabled and back to enabled through the probe. Each step
  // checks opacity, the progress indicator and whether a click reaches the action. The label's
  // scene x is taken first so the final check can compare against it.
  void statefulButtonFollowsItsState() {
    QQuickItem* button = scene_->find("stateful");
    QQuickItem* text = scene_->find("buttonText");
    QVERIFY(button && text);
    const qreal textX = text->mapToScene(QPointF()).x();

    // In progress the button dims to 0.5 and shows "buttonProgress", and a click neither calls the
    // action nor tracks an event.
    probe_->setProperty("state", int(ButtonState::progress));
    QCOMPARE(button->opacity(), 0.5);
    QVERIFY(scene_->find("buttonProgress"));
    click("stateful");
    QVERIFY(probe_->navigators.isEmpty());
    QVERIFY(analytics_->tracked().empty());

    probe_->setProperty("state", int(ButtonState::disabled));
    // Run before checking that "buttonProgress" is gone.
    KitScene::deleteLaterNow();
    QCOMPARE(button->opacity(), 0.5);
    QVERIFY(!scene_->find("buttonProgress"));
    click("stateful");
    QVERIFY(probe_->navigators.isEmpty());

    // Passing through progress just before enabled checks that the indicator from that spell is
    // also removed. It also checks that the label ends at the x it had at the start.
    probe_->setProperty("state", int(ButtonState::progress));
    probe_->setProperty("state", int(ButtonState::enabled));
    KitScene::deleteLaterNow();
    QCOMPARE(button->opacity(), 1.0);
    QVERIFY(!scene_->find("buttonProgress"));
    QCOMPARE(text->mapToScene(QPointF()).x(), textX);
    click("stateful");
    QCOMPARE(probe_->navigators.size(), 1);
    // The event uses analyticsName exactly as written, "ResendCode".
    QCOMPARE(analytics_->tracked().back().name, QStringLiteral("ButtonResendCodePressed"));
  }

 private:
  // Clicks the centre of the named item, mapped to scene coordinates. QVERIFY2 reports the missing
  // object name as its message.
  void click(const QString& objectName) {
    QQuickItem* item = scene_->find(objectName);
    QVERIFY2(item, qPrintable(objectName));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  // Recreated by each init. If the members are ever destroyed, reverse declaration order takes
  // scene_ first, then probe_, then analytics_.
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<PressProbe> probe_;
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestButtonsQml)

}  // namespace tst_buttons_qml

#include "tst_buttons_qml.moc"
