/*
 * Loads the tutorial QML widgets under the newer light theme at width 400. It checks the progress
 * bar's value, size, colour and mirroring, and how TutorialBottom and TutorialDescriptionWidget
 * lay out and render.
 */
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_tutorial_widgets {

class TestTutorialWidgets : public QObject {
  Q_OBJECT

 private slots:
  // The value is (page + 1) / (pages + 1): page 0 of 6 gives 1/7, page 5 gives 6/7, and a single
  // page gives 1/2.
  void progressBar_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("value");
    QTest::newRow("first of six") << 0 << 6 << 1.0 / 7;
    QTest::newRow("last of six") << 5 << 6 << 6.0 / 7;
    QTest::newRow("only page") << 0 << 1 << 0.5;
  }

  void progressBar() {
    QFETCH(int, page);
    QFETCH(int, pages);
    QFETCH(double, value);
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    KitTheme.theme: KitThemes.lightNew(400)
    TutorialProgressWidget { objectName: "progress"; width: 280; currentPage: %1; pageCount: %2 }
}
)").arg(page).arg(pages).toUtf8());
    auto* progress = scene.find(QStringLiteral("progress"));
    QVERIFY2(progress, qPrintable(scene.errors()));
    QCOMPARE(progress->property("value").toDouble(), value);
    QCOMPARE(progress->height(), 8.0);
    auto* bar = scene.find(QStringLiteral("tutorialProgressBar"));
    // The filled bar takes that fraction of the widget's 280 width.
    QCOMPARE(bar->width(), 280 * value);
    QCOMPARE(bar->property("color").value<QColor>(), QColor("#5CD6C0"));
  }

  // Read right to left, the bar fills from the right end.
  void progressBarFillsFromTheRightWhenMirrored() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    KitTheme.theme: KitThemes.lightNew(400)
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    TutorialProgressWidget { objectName: "progress"; width: 280; currentPage: 1; pageCount: 3 }
}
)");
    auto* bar = scene.find(QStringLiteral("tutorialProgressBar"));
    QVERIFY2(bar, qPrintable(scene.errors()));
    // Page 1 of 3 gives 2/4 of 280, so the bar is 140 wide. Mirrored, it starts at x 140 and so
    // ends at the right edge.
    QCOMPARE(bar->width(), 140.0);
    QCOMPARE(bar->x(), 140.0);
  }

  void bottomBarSitsAtTheBottomAroundItsChildren() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    TutorialCubit { id: tutorial; pageCount: 6 }
    TutorialBottom {
        objectName: "bottom"
        TutorialProgressWidget { width: 300; currentPage: tutorial.currentPage; pageCount: tutorial.pageCount }
        Rectangle { width: 240; height: 64 }
    }
    TutorialDescriptionWidget {
        objectName: "description"; width: 300
        parts: [ { text: "Tap ", fontWeight: 400 }, { text: "Scan", fontWeight: 700 } ]
    }
}
)");
    auto* bottom = scene.find(QStringLiteral("bottom"));
    QVERIFY2(bottom, qPrintable(scene.errors()));
    QCOMPARE(bottom->width(), 400.0);
    // The height stacks the 8-high progress bar, the 64-high child and 15 and 24 more. The total
    // of 111 ends exactly at y 800.
    QCOMPARE(bottom->height(), 8.0 + 64 + 15 + 24);
    QCOMPARE(bottom->y() + bottom->height(), 800.0);
    auto* description = scene.find(QStringLiteral("description"));
    // The parts reach the text as spans with their weights, as htmlOf builds them.
    QVERIFY(description->property("text").toString().contains(QStringLiteral("font-weight:700\">Scan")));
    QCOMPARE(description->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
  }
};

// Registered as a GUI test, since these tests build QML scenes.
KESTRIX_GUI_TEST(TestTutorialWidgets)

}  // namespace tst_tutorial_widgets

#include "tst_tutorial_widgets.moc"
