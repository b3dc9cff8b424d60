#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <variant>

#include "host/ui_driver.h"
#include "platform/channels/channel_test_support.h"
#include "platform/navigation/screen_metrics.h"
#include "runner/test_registry.h"

namespace tst_ui_driver {

using kestrix::host::UiDriver;
using kestrix::platform::ScreenMetrics;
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

// A button (a mouse area, as the kit's buttons) with `%1` laid over it (x 40 to 160, y 40 to
// 100).
constexpr char kCoveredButtonScene[] = R"(
import QtQuick
Window {
  width: 200; height: 200; visible: true
  property int buttonTaps: 0
  Rectangle {
    id: button
    objectName: "button"
    x: 50; y: 50; width: 100; height: 40
    MouseArea { id: buttonTouch; anchors.fill: parent; onClicked: buttonTaps += 1 }
  }
  %1
}
)";

// A 200x200 window whose lowest 30 points are its bottom safe-area inset: `%1`, a list
// holding a row 30 high at y 170 of its content, over a panel that takes every tap.
constexpr char kRowAtTheBottomScene[] = R"(
import QtQuick
Window {
  width: 200; height: 200; visible: true
  property int rowTaps: 0
  MouseArea { objectName: "panel"; anchors.fill: parent }
  Flickable {
    objectName: "list"
    %1
    contentHeight: 400
    Rectangle {
      objectName: "row"
      y: 170; width: 200; height: 30
      TapHandler { onTapped: rowTaps += 1 }
    }
  }
}
)";

}  // namespace

// The host's tap reaches what a finger can reach: items in a list are scrolled into view
// first, also from under what floats over the list, from where the list cuts them off and out
// of the bottom safe-area inset, an item sliding in is tapped once it has arrived, and an item
// that stays outside the window or under another that takes the tap is refused with where it
// lies or what covers it, a button switched off with that it is disabled; `scroll` takes a
// list to its end.
class TestUiDriver : public QObject {
  Q_OBJECT

  // The window `scene` makes, shown; null when it does not load (the reason is logged).
  static std::unique_ptr<QQuickWindow> show(QQmlEngine& engine, const QByteArray& scene) {
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) qWarning("%s", qPrintable(component.errorString()));
    if (window && !QTest::qWaitForWindowExposed(window.get())) window.reset();
    return window;
  }

  // The item named `name` in the item tree under `item` (a list's rows have no object parent
  // to find them by).
  static const QQuickItem* itemNamed(const QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (const QQuickItem* child : item->childItems()) {
      if (const QQuickItem* found = itemNamed(child, name)) return found;
    }
    return nullptr;
  }

  // Taps through the driver; answers whether it tapped, or the error it gave.
  static std::variant<bool, QString> tap(UiDriver& driver, const char* name) {
    const TaskOutcome<bool> outcome = runTask(driver.tap(QString::fromLatin1(name)));
    if (const auto error = outcome.errorAs<std::runtime_error>()) return QString::fromUtf8(error->what());
    return outcome.value.value_or(false);
  }

 private slots:
  void tapsWhatAFingerReaches() {
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = show(engine, kScene);
    QVERIFY(window);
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
    QTest::addColumn<QString>("refusal");  // empty: tapped
    const QByteArray area = "x: 40; y: 40; width: 120; height: 60";
    const QString covered = QStringLiteral("'button' is covered by 'cover' at 100,70");
    // A mouse area's own `enabled` lets presses through, as the alarm tile's panel that opens
    // nothing does over its help button.
    QTest::newRow("mouse area switched off") << "MouseArea { " + area + "; enabled: false }" << QString();
    QTest::newRow("mouse area of the right button") << "MouseArea { " + area + "; acceptedButtons: Qt.RightButton }"
                                                    << QString();
    QTest::newRow("mouse area in a disabled item") << "Item { enabled: false; MouseArea { " + area + " } }" << QString();
    QTest::newRow("transparent mouse area") << "MouseArea { objectName: \"cover\"; " + area + "; opacity: 0 }" << covered;
    QTest::newRow("mouse area in an item of no size")
        << "Item { MouseArea { objectName: \"cover\"; " + area + " } }" << covered;
    // A button switched off over a dialog's barrier: the press goes to the barrier.
    const QByteArray barrier = "MouseArea { objectName: \"barrier\"; anchors.fill: parent; z: -1 } ";
    const QString disabled = QStringLiteral("'button' is disabled");
    QTest::newRow("button switched off, over a barrier")
        << barrier + "Binding { target: buttonTouch; property: \"enabled\"; value: false }" << disabled;
    QTest::newRow("disabled button over a barrier")
        << barrier + "Binding { target: button; property: \"enabled\"; value: false }" << disabled;
    QTest::newRow("disabled button") << QByteArray("Binding { target: button; property: \"enabled\"; value: false }")
                                     << disabled;
  }

  void refusesOnlyWhatAPressWouldNotReach() {
    QFETCH(QByteArray, cover);
    QFETCH(QString, refusal);
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = show(engine, QByteArray(kCoveredButtonScene).replace("%1", cover));
    QVERIFY(window);
    UiDriver driver(*window);
    using Answer = std::variant<bool, QString>;

    if (refusal.isEmpty()) {
      QCOMPARE(tap(driver, "button"), Answer(true));
      QCOMPARE(window->property("buttonTaps").toInt(), 1);
    } else {
      QCOMPARE(tap(driver, "button"), Answer(refusal));
      QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(100, 70));
      QCOMPARE(window->property("buttonTaps").toInt(), 0);
    }
  }

  // A row at the bottom of its list is scrolled into view before the tap: from where a list
  // that ends above the inset cuts it off, and out of the inset under a list that runs to the
  // window's edge.
  void bringsARowUpFromTheBottom_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("cut off by its list") << QByteArray("width: 200; height: 170; clip: true");
    QTest::newRow("in the bottom inset") << QByteArray("anchors.fill: parent");
  }

  void bringsARowUpFromTheBottom() {
    QFETCH(QByteArray, list);
    const QMarginsF insets = ScreenMetrics::instance().safeAreaInsets();
    const auto restore = qScopeGuard([insets] { ScreenMetrics::instance().setSafeAreaInsets(insets); });
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 0, 0, 30));
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = show(engine, QByteArray(kRowAtTheBottomScene).replace("%1", list));
    QVERIFY(window);
    UiDriver driver(*window);

    QCOMPARE(tap(driver, "row"), (std::variant<bool, QString>(true)));
    QCOMPARE(window->property("rowTaps").toInt(), 1);
    const auto* row = window->findChild<QQuickItem*>(QStringLiteral("row"));
    QVERIFY(row->mapToScene(QPointF(0, row->height())).y() <= 170);
  }

  // `scroll` takes a list to its very end, as far as a finger can: its last row stands the
  // list's end margin above its bottom, for a list view (which places its rows itself) as
  // for a plain list; a list too short to scroll stays at its start, below its top margin.
  void scrollsAListToItsEnd_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<double>("lastRowBottom");
    const QByteArray rows = "Column { Repeater { model: %1; Rectangle { objectName: \"row\" + index; width: 200; height: 40 } } }";
    QTest::newRow("list") << "Flickable { objectName: \"list\"; anchors.fill: parent; bottomMargin: 30; contentHeight: 800\n" +
                                 QByteArray(rows).replace("%1", "20") + " }"
                          << "row19" << 170.0;
    QTest::newRow("list view") << QByteArray("ListView { objectName: \"list\"; anchors.fill: parent; bottomMargin: 30; model: 20\n"
                                             "  delegate: Rectangle { objectName: \"row\" + index; width: 200; height: 40 } }")
                               << "row19" << 170.0;
    QTest::newRow("short list") << "Flickable { objectName: \"list\"; anchors.fill: parent; topMargin: 30; bottomMargin: 30; "
                                   "contentHeight: 80\n" + QByteArray(rows).replace("%1", "2") + " }"
                                << "row1" << 110.0;
  }

  void scrollsAListToItsEnd() {
    QFETCH(QByteArray, list);
    QFETCH(QString, lastRow);
    QFETCH(double, lastRowBottom);
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window =
        show(engine, "import QtQuick\nWindow { width: 200; height: 200; visible: true\n" + list + " }");
    QVERIFY(window);
    UiDriver driver(*window);

    QVERIFY(driver.scrollToEnd(QStringLiteral("list")));
    const QQuickItem* row = itemNamed(window->contentItem(), lastRow);
    QVERIFY(row);
    QCOMPARE(row->mapToScene(QPointF(0, row->height())).y(), lastRowBottom);
  }
};

KESTRIX_GUI_TEST(TestUiDriver)

}  // namespace tst_ui_driver

#include "tst_ui_driver.moc"
