#include <QSignalSpy>
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_kit_switch {

class TestKitSwitch : public QObject {
  Q_OBJECT

 private slots:
  // A tap reports the opposite of `checked` and leaves the knob to the owner; the knob sits at
  // the end of the line when on, which a mirrored layout puts on the left. The touch area
  // reaches `tapMargin` beyond the track.
  void tapReportsTheOppositeAndTheKnobFollowsChecked_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<qreal>("knobX");
    QTest::newRow("off") << false << false << 2.0;
    QTest::newRow("on") << true << false << 22.0;
    QTest::newRow("off, mirrored") << false << true << 22.0;
    QTest::newRow("on, mirrored") << true << true << 2.0;
  }
  void tapReportsTheOppositeAndTheKnobFollowsChecked() {
    QFETCH(bool, checked);
    QFETCH(bool, mirrored);
    QFETCH(qreal, knobX);
    KitScene scene(QStringLiteral(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    KitSwitch { objectName: "switch"; x: 100; y: 100; checked: %2; tapMargin: 8 }
}
)")
                         .arg(mirrored ? "true" : "false", checked ? "true" : "false")
                         .toUtf8());
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    QQuickItem* control = scene.find(QStringLiteral("switch"));
    QCOMPARE(control->size(), QSizeF(51, 31));
    QSignalSpy toggled(control, SIGNAL(toggled(bool)));

    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, QPoint(95, 95));
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), !checked);
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, QPoint(90, 95));
    QCOMPARE(toggled.size(), 1);

    QCOMPARE(control->property("checked").toBool(), checked);
    const QQuickItem* track = control->childItems().at(0);
    QCOMPARE(track->childItems().at(0)->x(), knobX);
  }
};

KESTRIX_GUI_TEST(TestKitSwitch)

}  // namespace tst_kit_switch

#include "tst_kit_switch.moc"
