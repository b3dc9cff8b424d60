/*
 * Builds kit indicator widgets in small QML scenes through KitScene and checks what they lay out.
 * It covers the status badge's colour and glyph per status, the score indicator's outline box, the
 * green border's dot opacity over its phase, and the half circle header's width, lowest point and
 * child placement. initTestCase runs first and sets a 400-wide view on ScreenMetrics, which is the
 * width the half circle tests expect.
 */
#include <QTest>

#include "platform/navigation/screen_metrics.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_indicator_widgets {

namespace {

// The expected warning colour: #151D51 with its alpha at a quarter.
QColor navyAtQuarter() {
  QColor color(QStringLiteral("#151D51"));
  color.setAlphaF(0.25f);
  return color;
}

}  // namespace

class TestIndicatorWidgets : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The main view of this process: 400 wide, like the test window.
    kestrix::platform::ScreenMetrics::instance().setViewSize(QSizeF(400, 800));
  }

  void circleStatusBadge_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("codePoint");

    QTest::newRow("done") << "done" << QColor("#5CD6C0") << 0xF6D4;
    // The newer theme has navy at 25 % as its on-primary colour.
    QTest::newRow("warning follows the theme") << "warning" << navyAtQuarter() << 0xF00C1;
    QTest::newRow("critical") << "critical" << QColor("#ED5F59") << 0xF00C1;
  }

  void circleStatusBadge() {
    QFETCH(QString, status);
    QFETCH(QColor, color);
    QFETCH(int, codePoint);
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    KitTheme.theme: KitThemes.lightNew(400)
    CircleStatusWidget { objectName: "badge"; size: 24; status: "%1" }
}
)").arg(status).toUtf8());
    auto* badge = scene.find(QStringLiteral("badge"));
    QVERIFY2(badge, qPrintable(scene.errors()));
    auto* icon = scene.find(QStringLiteral("circleStatusIcon"));
    QVERIFY(icon);
    // Colours are compared as packed RGBA values, so the alpha counts and the colour spec they are
    // held in does not.
    QCOMPARE(badge->property("color").value<QColor>().rgba(), color.rgba());
    QCOMPARE(icon->property("codePoint").toInt(), codePoint);
    // A 24-point badge is expected to carry an 18-point glyph.
    QCOMPARE(icon->property("size").toDouble(), 18.0);
    // Non-empty text shows that the code point produced a glyph to draw.
    QVERIFY(!icon->property("text").toString().isEmpty());
  }

  void scoreIndicatorPaintsAroundItsBox() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
SquarePercentIndicator { progress: 0.5; progressColor: "teal"; Text { objectName: "score"; text: "50" } }
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    // With no size set, the indicator is expected to take 130 by 60, the same box as in the
    // geometry tests.
    QCOMPARE(scene.root()->width(), 130.0);
    QCOMPARE(scene.root()->height(), 60.0);
    auto* outline = scene.find(QStringLiteral("scoreOutline"));
    QVERIFY(outline);
    // The 8-point strokes straddle the outline.
    QCOMPARE(outline->position(), QPointF(-4, -4));
    // Half the stroke lies on each side: 130 + 8 by 60 + 8, placed 4 up and 4 to the left.
    QCOMPARE(outline->size(), QSizeF(138, 68));
    // The Text child is expected two levels below the root, inside an inner item of the indicator
    // rather than directly under it.
    QCOMPARE(scene.find(QStringLiteral("score"))->parentItem()->parentItem(), scene.root());
  }

  void greenBorderDotNeverStaysInvisible_data() {
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("opacity");
    QTest::newRow("start") << 0.0 << 1.0;
    QTest::newRow("solid for the first quarter") << 0.25 << 1.0;
    // Between 0.25 and 0.5 the expected opacity falls from 1 to 0, so halfway, at 0.375, it is
    // 0.5; 0.625 mirrors that on the way back.
    QTest::newRow("fading") << 0.375 << 0.5;
    QTest::newRow("turning point") << 0.5 << 0.0;
    QTest::newRow("coming back") << 0.625 << 0.5;
    QTest::newRow("solid again") << 0.8 << 1.0;
  }

  void greenBorderDotNeverStaysInvisible() {
    QFETCH(double, phase);
    QFETCH(double, opacity);
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
RoundedGreenBorderWidget { visible: false; text: "breach monitoring is on" }
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    // The phase is set by hand, so each row checks one point of the cycle on its own,
    // independently of any running animation.
    scene.root()->setProperty("phase", phase);
    QCOMPARE(scene.root()->property("dotOpacity").toDouble(), opacity);
    QCOMPARE(scene.find(QStringLiteral("roundedGreenBorderText"))->property("text").toString(),
             QStringLiteral("breach monitoring is on"));
  }

  void halfCircleHeaderDefaults() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
HalfCircleWidget { shapeHeight: 222; color: "purple"; topPaddingStrip: true; Text { objectName: "child"; text: "x" } }
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* circle = scene.find(QStringLiteral("halfCircle"));
    QVERIFY(circle);
    // 70 is the expected default offset when the scene sets none.
    QCOMPARE(circle->property("centreOffset").toDouble(), 70.0);
    QCOMPARE(circle->width(), 400.0);
    QPointF lowest;
    QMetaObject::invokeMethod(circle, "lowestPoint", Q_RETURN_ARG(QPointF, lowest));
    // The lowest point is expected at the middle of the 400 width and at the shape height, 222.
    QCOMPARE(lowest, QPointF(200, 222));
    auto* child = scene.find(QStringLiteral("child"));
    // The child's bottom edge, mapped into the circle, is expected to sit exactly at the shape
    // height.
    QCOMPARE(child->mapToItem(circle, QPointF(0, child->height())).y(), 222.0);
  }

  void halfCircleNarrowerThanTheViewCentresItsArcOnItsOwnWidth() {
    // As the image dialog shows it: 358 wide in a view of 400.
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
HalfCircleWidget { width: 358; shapeHeight: 222; centreOffset: 0; color: "purple" }
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* circle = scene.find(QStringLiteral("halfCircle"));
    QCOMPARE(circle->width(), 358.0);
    QPointF lowest;
    QMetaObject::invokeMethod(circle, "lowestPoint", Q_RETURN_ARG(QPointF, lowest));
    // The arc's lowest point follows the item's own width: 358 / 2 = 179, not the view's 200.
    QCOMPARE(lowest, QPointF(179, 222));
  }
};

KESTRIX_GUI_TEST(TestIndicatorWidgets)

}  // namespace tst_indicator_widgets

#include "tst_indicator_widgets.moc"
