/*
 * Checks the geometry behind two indicators against worked numbers: ScoreOutline's stadium outline
 * of a 130 by 60 box and the progress piece it cuts from it, and HalfCircleShape's centre, radius
 * and clip path. Each data row of progressPiece and halfCircle feeds the slot of the same name.
 * That slot compares against the row with small tolerances, because the paths are sampled curves.
 */
#include <QTest>
#include <cmath>

#include "runner/test_registry.h"
#include "shared_ui/indicators/half_circle_shape.h"
#include "shared_ui/indicators/score_outline.h"

namespace tst_indicator_geometry {

using kestrix::shared_ui::HalfCircleShape;
using kestrix::shared_ui::ScoreOutline;

namespace {

// Compares each coordinate on its own, each within `tolerance`, rather than by distance.
bool near(QPointF a, QPointF b, double tolerance = 0.01) {
  return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Formats a point with two decimals for the failure messages of progressPiece.
QString text(QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2); }

}  // namespace

class TestIndicatorGeometry : public QObject {
  Q_OBJECT

 private slots:
  void stadiumOutline() {
    const ScoreOutline outline(QSizeF(130, 60));
    // Two straight edges of 130 - 60 = 70 plus a full circle of radius 30 (2π·30 ≈ 188.50) give
    // 328.50.
    QVERIFY(std::abs(outline.length() - 328.50) < 0.01);
    QVERIFY(std::abs(outline.startOffset() - 35.79) < 0.01);
    // Clockwise from (30, 0): the right end's lowest point lies a quarter turn past the
    // top-right corner's start.
    QVERIFY(near(outline.pointAt(0), QPointF(30, 0)));
    QVERIFY(near(outline.pointAt(70), QPointF(100, 0)));
    // 70 along the top edge, then 30π, half the right end's circumference, lands at the bottom of
    // that end.
    QVERIFY(near(outline.pointAt(70 + 30 * M_PI), QPointF(100, 60)));
    // The whole length comes back to the start, so the outline is closed.
    QVERIFY(near(outline.pointAt(outline.length()), QPointF(30, 0)));
    QVERIFY(near(outline.outline().currentPosition(), QPointF(30, 0), 0.05));
  }

  void progressPiece_data() {
    QTest::addColumn<double>("progress");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("length");

    const double full = 328.50;
    QTest::newRow("zero: grey only") << 0.0 << true << QPointF() << QPointF() << 0.0;
    QTest::newRow("negative: grey only") << -0.3 << true << QPointF() << QPointF() << 0.0;
    // Half of 328.50 is 164.25: from (65.79, 0) it runs 34.21 to the corner, 94.25 round the end,
    // and the remaining 35.79 leftward along the bottom, ending at x = 64.21.
    QTest::newRow("half: top middle round the right end to the lower edge")
        << 0.5 << false << QPointF(65.79, 0) << QPointF(64.21, 60) << 164.25;
    // 0.9 · 328.50 ≈ 295.65 is more than the 292.71 left between the progress start and the
    // starting point, so the piece is expected to stop there; 0.99 is capped the same way.
    QTest::newRow("0.9: stops at the starting point") << 0.9 << false << QPointF(65.79, 0) << QPointF(30, 0)
                                                      << full - 35.79;
    QTest::newRow("0.99: still leaves the top-left stretch grey")
        << 0.99 << false << QPointF(65.79, 0) << QPointF(30, 0) << full - 35.79;
    // Only past 0.99 does the piece become the full closed outline, starting at (30, 0) instead of
    // at the progress start.
    QTest::newRow("above 0.99: the whole outline") << 0.995 << false << QPointF(30, 0) << QPointF(30, 0) << full;
    QTest::newRow("one: the whole outline") << 1.0 << false << QPointF(30, 0) << QPointF(30, 0) << full;
  }

  void progressPiece() {
    QFETCH(double, progress);
    QFETCH(bool, empty);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(double, length);
    const QPainterPath path = ScoreOutline(QSizeF(130, 60)).progressPath(progress);
    QCOMPARE(path.isEmpty(), empty);
    if (empty) return;
    QVERIFY2(near(path.pointAtPercent(0), start, 0.05), qPrintable(text(path.pointAtPercent(0))));
    QVERIFY2(near(path.currentPosition(), end, 0.05), qPrintable(text(path.currentPosition())));
    // Length gets a wider tolerance of 0.5, as QPainterPath measures curved segments
    // approximately.
    QVERIFY2(std::abs(path.length() - length) < 0.5, qPrintable(QString::number(path.length())));
  }

  void halfCircle_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("middle");
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("centreX");

    // In every row the expected centre is half the shape's own width, 150 for the 300-wide dialog,
    // while the screen width stays 400.
    QTest::newRow("full width, default offset") << 400.0 << 222.0 << 70.0 << 200.0 << 400.0 << 200.0;
    QTest::newRow("half-disc without offset") << 400.0 << 222.0 << 0.0 << 200.0 << 400.0 << 200.0;
    QTest::newRow("dialog narrower than the screen") << 300.0 << 120.0 << 70.0 << 200.0 << 400.0 << 150.0;
  }

  void halfCircle() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, offset);
    QFETCH(double, middle);
    QFETCH(double, screenWidth);
    QFETCH(double, centreX);
    const HalfCircleShape shape{QSizeF(width, height), height, offset, middle, screenWidth};
    QCOMPARE(shape.centreX(), centreX);
    // The radius is the height plus the offset: 222 + 70 = 292 in the first row, 222 itself
    // without an offset.
    QCOMPARE(shape.radius(), height + offset);
    const QPainterPath path = shape.clipPath();
    // The lowest point touches the bottom edge at the centre; the corners stay outside.
    QVERIFY(path.contains(QPointF(centreX, height - 0.5)));
    QVERIFY(!path.contains(QPointF(centreX, height + 0.5)));
    QVERIFY(!path.contains(QPointF(0.5, height - 0.5)));
    QVERIFY(path.contains(QPointF(centreX, 0.5)));
  }
};

KESTRIX_CORE_TEST(TestIndicatorGeometry)

}  // namespace tst_indicator_geometry

#include "tst_indicator_geometry.moc"
