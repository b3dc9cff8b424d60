#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <variant>

#include "host/ui_driver.h"
#include "platform/channels/channel_test_support.h"
#include "runner/test_registry.h"

namespace tst_ui_driver {

using kestrix::host::UiDriver;
using kestrix::platform::TaskOutcome;
using kestrix::platform::runTask;

namespace {

// A 200x200 window: a list whose last button lies far below the fold and whose first lies
// under a bar floating over the list's foot, and a button parked left of the window where no
// list can bring it.
const QByteArray kScene = R"(
import QtQuick
Window {
  width: 200; height: 200; visible: true
  property int farTaps: 0
  property int coveredTaps: 0
  property int barTaps: 0
  property int strandedTaps: 0
  property int shadedTaps: 0
  property int sheetTaps: 0
  property bool sliding: false
  Flickable {
    objectName: "list"
    anchors.fill: parent
    contentHeight: 2000
    Rectangle {
      objectName: "coveredButton"
      y: 170; width: 100; height: 40
      TapHandler { onTapped: coveredTaps += 1 }
    }
    Rectangle {
      objectName: "farButton"
      y: 1800; width: 100; height: 40
      TapHandler { onTapped: farTaps += 1 }
    }
  }
  MouseArea {
    y: 160; width: 200; height: 40
    onClicked: barTaps += 1
  }
  Rectangle {
    objectName: "strandedButton"
    x: -300; width: 100; height: 40
    TapHandler { onTapped: strandedTaps += 1 }
  }
  // Under a shade that takes every tap; the sheet starts below the window and slides up over
  // the bar, taking taps only once it has arrived.
  Rectangle {
    objectName: "shadedButton"
    x: 120; y: 10; width: 60; height: 40
    TapHandler { onTapped: shadedTaps += 1 }
  }
  MouseArea {
    objectName: "shade"
    x: 110; y: 0; width: 90; height: 60
  }
  Rectangle {
    objectName: "sheetButton"
    y: 220; width: 100; height: 40
    TapHandler { enabled: !slide.running; onTapped: sheetTaps += 1 }
    NumberAnimation on y { id: slide; running: sliding; to: 60; duration: 400 }
  }
}
)";

// A button with `%1` laid over it (x 40 to 160, y 40 to 100).
constexpr char kCoveredButtonScene[] = R"(
import QtQuick
Window {
  width: 200; height: 200; visible: true
  property int buttonTaps: 0
  Rectangle {
    objectName: "button"
    x: 50; y: 50; width: 100; height: 40
    TapHandler { onTapped: buttonTaps += 1 }
  }
  %1
}
)";

}  // namespace

// The host's tap reaches what a finger can reach: items in a list are scrolled into view
// first, also from under what floats over the list, an item sliding in is tapped once it has
// arrived, and an item that stays outside the window or under another that takes the tap is
// refused with where it lies or what covers it.
class TestUiDriver : public QObject {
  Q_OBJECT

  // Taps through the driver; answers whether it tapped, or the error it gave.
  static std::variant<bool, QString> tap(UiDriver& driver, const char* name) {
    const TaskOutcome<bool> outcome = runTask(driver.tap(QString::fromLatin1(name)));
    if (const auto error = outcome.errorAs<std::runtime_error>()) return QString::fromUtf8(error->what());
    return outcome.value.value_or(false);
  }

 private slots:
  void tapsWhatAFingerReaches() {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    UiDriver driver(*window);
    using Answer = std::variant<bool, QString>;

    QCOMPARE(tap(driver, "coveredButton"), Answer(true));
    QTRY_COMPARE(window->property("coveredTaps").toInt(), 1);
    QCOMPARE(window->property("barTaps").toInt(), 0);

    QCOMPARE(tap(driver, "farButton"), Answer(true));
    QTRY_COMPARE(window->property("farTaps").toInt(), 1);
    QVERIFY(window->findChild<QQuickItem*>(QStringLiteral("list"))->property("contentY").toReal() > 1500);

    QCOMPARE(tap(driver, "strandedButton"),
             Answer(QStringLiteral("'strandedButton' lies outside the window, at -250,20 (the window is 200x200)")));
    QCOMPARE(window->property("strandedTaps").toInt(), 0);
    QCOMPARE(tap(driver, "nothingNamedSo"), Answer(false));

    QCOMPARE(tap(driver, "shadedButton"), Answer(QStringLiteral("'shadedButton' is covered by 'shade' at 150,30")));
    QCOMPARE(window->property("shadedTaps").toInt(), 0);

    // Asked while the sheet slides in over the bar: the tap waits for it to arrive.
    window->setProperty("sliding", true);
    QTRY_VERIFY(window->findChild<QQuickItem*>(QStringLiteral("sheetButton"))->y() < 200);
    QCOMPARE(tap(driver, "sheetButton"), Answer(true));
    QCOMPARE(window->property("sheetTaps").toInt(), 1);
    QCOMPARE(window->property("barTaps").toInt(), 0);
  }

  // Whatever lies over a button, the host taps it exactly when a finger's press there reaches
  // it as Qt Quick delivers presses: a refused tap is one a press sent to the window does not
  // bring to the button either.
  void refusesOnlyWhatAPressWouldNotReach_data() {
    QTest::addColumn<QByteArray>("cover");
    QTest::addColumn<bool>("reached");
    const QByteArray area = "x: 40; y: 40; width: 120; height: 60";
    // A mouse area's own `enabled` lets presses through, as the alarm tile's panel that opens
    // nothing does over its help button.
    QTest::newRow("mouse area switched off") << "MouseArea { " + area + "; enabled: false }" << true;
    QTest::newRow("mouse area of the right button") << "MouseArea { " + area + "; acceptedButtons: Qt.RightButton }"
                                                    << true;
    QTest::newRow("mouse area in a disabled item") << "Item { enabled: false; MouseArea { " + area + " } }" << true;
    QTest::newRow("transparent mouse area") << "MouseArea { objectName: \"cover\"; " + area + "; opacity: 0 }" << false;
    QTest::newRow("mouse area in an item of no size")
        << "Item { MouseArea { objectName: \"cover\"; " + area + " } }" << false;
  }

  void refusesOnlyWhatAPressWouldNotReach() {
    QFETCH(QByteArray, cover);
    QFETCH(bool, reached);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray(kCoveredButtonScene).replace("%1", cover), QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    UiDriver driver(*window);
    using Answer = std::variant<bool, QString>;

    if (reached) {
      QCOMPARE(tap(driver, "button"), Answer(true));
      QCOMPARE(window->property("buttonTaps").toInt(), 1);
    } else {
      QCOMPARE(tap(driver, "button"), Answer(QStringLiteral("'button' is covered by 'cover' at 100,70")));
      QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(100, 70));
      QCOMPARE(window->property("buttonTaps").toInt(), 0);
    }
  }
};

KESTRIX_GUI_TEST(TestUiDriver)

}  // namespace tst_ui_driver

#include "tst_ui_driver.moc"
