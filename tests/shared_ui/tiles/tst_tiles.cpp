/*
 * Drives the ExpandableItem, PeriodicWidget, RoundIcon and AreaWidget QML components through
 * KitScene. Each test loads inline QML, finds items by objectName and checks their layout, their
 * taps and their state. init installs a fresh RecordingAnalyticsService before every test and
 * cleanup removes it, so each test sees only the events it tracked itself. The periodic test puts
 * a FakeClock on the engine, so its minute ticks happen on clock.advance and not in real time.
 */
#include <QPointer>
#include <QTest>
#include <memory>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_tiles {

using namespace kestrix::platform;
using std::chrono::milliseconds;

namespace {

// Reduces the recorded events to their names, in the order they were tracked, for list
// comparisons.
QStringList eventNames(const RecordingAnalyticsService& analytics) {
  QStringList names;
  for (const auto& event : analytics.tracked()) names << event.name;
  return names;
}

}  // namespace

class TestTiles : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    // A new recorder for each test keeps one test's events from reaching another's recorder.
    installAnalyticsService(analytics_);
  }
  void cleanup() { installAnalyticsService(nullptr); }

  void expandableItemOpensClosesAndReports() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    ExpandableItem {
        objectName: "item"; width: 400
        analyticsName: "WhatsHappened"; title: "What happened?"; body: "A long explanation"; expandedHeight: 298
    }
}
)");
    auto* item = scene.find(QStringLiteral("item"));
    // If the QML fails to load, item is null and the failure message carries the scene's errors.
    QVERIFY2(item, qPrintable(scene.errors()));
    auto* header = scene.find(QStringLiteral("expandableHeader"));
    auto* toggle = scene.find(QStringLiteral("expandableToggle"));
    // expansion is an object held in a property of the item. Its bodyHeight is 0 while the item is
    // collapsed.
    auto* expansion = item->property("expansion").value<QObject*>();
    QCOMPARE(expansion->property("bodyHeight").toDouble(), 0.0);
    // The toggle's glyph code point changes between collapsed and expanded; only the two values
    // are compared.
    QCOMPARE(toggle->property("codePoint").toInt(), 0xE047);

    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    // Taps 20 px into the header at half its height, mapped to scene coordinates so the click on
    // the window lands on the header.
    const QPoint tap = header->mapToScene(QPointF(20, header->height() / 2)).toPoint();
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, tap);
    // bodyHeight takes the expandedHeight at once, but the body item reaches 298 only over time,
    // hence the QTRY_COMPARE.
    QCOMPARE(expansion->property("bodyHeight").toDouble(), 298.0);
    QCOMPARE(toggle->property("codePoint").toInt(), 0xE516);
    QTRY_COMPARE(scene.find(QStringLiteral("expandableBody"))->height(), 298.0);
    QCOMPARE(eventNames(*analytics_), QStringList{"WhatsHappenedExpanded"});

    // Each click waits its delay first. The 50 ms one below shows that two quick taps still toggle
    // separately.
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, tap, 500);
    QCOMPARE(expansion->property("expanded").toBool(), false);
    // Two quick taps: open, then closed again, both reported.
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, tap, 500);
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, tap, 50);
    QCOMPARE(expansion->property("expanded").toBool(), false);
    // Each toggle reports analyticsName with Expanded or Collapsed appended, in the order of the
    // taps.
    QCOMPARE(eventNames(*analytics_),
             (QStringList{"WhatsHappenedExpanded", "WhatsHappenedCollapsed", "WhatsHappenedExpanded",
                          "WhatsHappenedCollapsed"}));
    QTRY_COMPARE(scene.find(QStringLiteral("expandableBody"))->height(), 0.0);
  }

  // Every minute the content's bindings to the tick are evaluated anew; the content itself
  // is made once and keeps its state (here a count of taps).
  void periodicWidgetRefreshesItsContentEveryMinute() {
    FakeClock clock;
    KitScene scene;
    // Set before create, so the PeriodicWidget that create builds already runs on the fake clock.
    kestrix::shared_ui::setUiClock(scene.engine(), &clock);
    const bool created = scene.create(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    property int builds: 0
    property int textChanges: 0
    PeriodicWidget {
        id: periodic
        objectName: "periodic"
        builder: Component {
            Text {
                property int taps: 0
                text: "tick " + periodic.ticks + " at " + periodic.now.getMinutes()
                onTextChanged: textChanges += 1
                Component.onCompleted: builds += 1
            }
        }
    }
}
)");
    QVERIFY2(created, qPrintable(scene.errors()));
    QQuickItem* periodic = scene.find(QStringLiteral("periodic"));
    // A QPointer turns null if the content is destroyed, so a rebuild would show up here.
    QPointer<QObject> content = periodic->property("content").value<QObject*>();
    QVERIFY(content);
    QCOMPARE(content->property("text").toString(), QStringLiteral("tick 0 at 0"));
    // taps marks this instance of the content. It keeps the value 5 only if the content is never
    // rebuilt.
    content->setProperty("taps", 5);
    const int textChanges = scene.root()->property("textChanges").toInt();

    // 59 999 ms is one millisecond short of a minute: there is no tick, so the text does not
    // change.
    clock.advance(milliseconds(59999));
    QCOMPARE(scene.root()->property("textChanges").toInt(), textChanges);
    // The total is now 120 000 ms, two minutes. ticks is 2, and the minute read from now goes from
    // 0 to 2.
    clock.advance(milliseconds(60001));
    QCOMPARE(content->property("text").toString(), QStringLiteral("tick 2 at 2"));
    QVERIFY(scene.root()->property("textChanges").toInt() > textChanges);
    QCOMPARE(periodic->property("content").value<QObject*>(), content.data());
    QCOMPARE(content->property("taps").toInt(), 5);
    // The builder ran once: the ticks re-evaluated the bindings without building the content
    // again.
    QCOMPARE(scene.root()->property("builds").toInt(), 1);
  }

  // The glyph stays 16 wide and is centred. At size 24 it starts at (24 - 16) / 2 = 4, and at 48
  // it starts at 16.
  void roundIconDrawsSixteenWhateverItsSize_data() {
    QTest::addColumn<double>("size");
    QTest::newRow("24") << 24.0;
    QTest::newRow("48") << 48.0;
  }

  void roundIconDrawsSixteenWhateverItsSize() {
    QFETCH(double, size);
    // %1 is filled from the row's size before the QML is loaded.
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
RoundIcon { size: %1; color: "purple"; codePoint: 0xE047 }
)").arg(size).toUtf8());
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    QCOMPARE(scene.root()->width(), size);
    auto* glyph = scene.find(QStringLiteral("roundIconGlyph"));
    QCOMPARE(glyph->width(), 16.0);
    QCOMPARE(glyph->mapToItem(scene.root(), QPointF()).x(), (size - 16) / 2);
  }

  // The card is as tall as its content but never shorter than the 48-px trailing item: content 200
  // gives 200, content 20 gives 48.
  void areaWidgetKeepsTheTrailingItemAtTheBottomRight_data() {
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<double>("cardHeight");
    QTest::newRow("tall content") << 200 << 200.0;
    QTest::newRow("short content: as tall as the trailing item") << 20 << 48.0;
  }

  void areaWidgetKeepsTheTrailingItemAtTheBottomRight() {
    QFETCH(int, contentHeight);
    QFETCH(double, cardHeight);
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    property int taps: 0
    AreaWidget {
        objectName: "area"; width: 400
        content: Component { Rectangle { height: %1 } }
        trailing: Component { Rectangle { objectName: "trailing"; width: 48; height: 48 } }
        onTapped: taps += 1
    }
}
)").arg(contentHeight).toUtf8());
    auto* area = scene.find(QStringLiteral("area"));
    QVERIFY2(area, qPrintable(scene.errors()));
    auto* card = scene.find(QStringLiteral("areaCard"));
    QCOMPARE(card->height(), cardHeight);
    // The area is 16 taller than its card.
    QCOMPARE(area->height(), cardHeight + 16);
    auto* trailing = scene.find(QStringLiteral("trailing"));
    // The trailing item's bottom-right corner, in card coordinates, sits 12 in from the right edge
    // and flush with the bottom.
    const QPointF corner = trailing->mapToItem(card, QPointF(trailing->width(), trailing->height()));
    QCOMPARE(corner, QPointF(400 - 12, cardHeight));
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    // A tap inside the card, away from the trailing item, fires onTapped once.
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, card->mapToScene(QPointF(100, 10)).toPoint());
    QCOMPARE(scene.root()->property("taps").toInt(), 1);
  }

 private:
  // The recorder of the running test, replaced in each init.
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

// Registered as a GUI test, since these scenes show windows and receive mouse clicks.
KESTRIX_GUI_TEST(TestTiles)

}  // namespace tst_tiles

#include "tst_tiles.moc"
