#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "host/ui_driver.h"
#include "runner/test_registry.h"

namespace tst_ui_driver {

using kestrix::host::UiDriver;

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
}
)";

}  // namespace

// The host's tap reaches what a finger can reach: items in a list are scrolled into view
// first, also from under what floats over the list, and an item that stays outside the
// window is refused with where it lies.
class TestUiDriver : public QObject {
  Q_OBJECT

 private slots:
  void tapsScrollListsAndRefuseWhatLiesOutside() {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    UiDriver driver(*window);

    QVERIFY(driver.tap(QStringLiteral("coveredButton")));
    QTRY_COMPARE(window->property("coveredTaps").toInt(), 1);
    QCOMPARE(window->property("barTaps").toInt(), 0);

    QVERIFY(driver.tap(QStringLiteral("farButton")));
    QTRY_COMPARE(window->property("farTaps").toInt(), 1);
    QVERIFY(window->findChild<QQuickItem*>(QStringLiteral("list"))->property("contentY").toReal() > 1500);

    try {
      driver.tap(QStringLiteral("strandedButton"));
      QFAIL("a tap outside the window was taken");
    } catch (const std::runtime_error& error) {
      QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'strandedButton' lies outside the window, at -250,20 (the window is 200x200)"));
    }
    QCOMPARE(window->property("strandedTaps").toInt(), 0);
    QVERIFY(!driver.tap(QStringLiteral("nothingNamedSo")));
  }
};

KESTRIX_GUI_TEST(TestUiDriver)

}  // namespace tst_ui_driver

#include "tst_ui_driver.moc"
