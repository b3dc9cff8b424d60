/*
 * Checks how the app bar's color follows the scroll offset: each row's offset becomes a progress
 * and then a color. The rows expect transparent at or above the top and full purple from 60
 * onward.
 */
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/scaffolds/app_bar_color.h"

namespace tst_app_bar_color {

using namespace kestrix::shared_ui;

class TestAppBarColor : public QObject {
  Q_OBJECT

 private slots:
  void colorForScrollOffset_data() {
    QTest::addColumn<double>("offset");
    QTest::addColumn<QColor>("color");
    QTest::newRow("top: transparent") << 0.0 << QColor(0, 0, 0, 0);
    QTest::newRow("overscroll above the top") << -25.0 << QColor(0, 0, 0, 0);
    // Half of 60 halves every channel and drops the fraction: 0xDD is 221, half is 110.5, and 110
    // is 0x6E.
    QTest::newRow("halfway, truncated channels") << 30.0 << QColor(0x24, 0x1F, 0x6E, 0x7F);
    QTest::newRow("60: purple") << 60.0 << QColor(0x48, 0x3F, 0xDD, 0xFF);
    QTest::newRow("beyond 60 stays purple") << 240.0 << QColor(0x48, 0x3F, 0xDD, 0xFF);
  }

  void colorForScrollOffset() {
    QFETCH(double, offset);
    QFETCH(QColor, color);
    QCOMPARE(appBarColorAt(appBarColorProgress(offset)).rgba(), color.rgba());
  }
};

KESTRIX_CORE_TEST(TestAppBarColor)

}  // namespace tst_app_bar_color

#include "tst_app_bar_color.moc"
