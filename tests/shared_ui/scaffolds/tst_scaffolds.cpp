/*
 * Checks the shared scaffolds as QML scenes: the animated app bar that colors itself from vertical
 * scroll notifications, the transparent app bar's back button and title, the chat scaffold's top
 * inset, the loading view's colors and layout, a header list view that keeps its header in view,
 * and scrolling to an expansion tile after a delay. Route changes go through a fake route animator
 * installed around each test. The expansion tile test drives the delay with a fake clock set as
 * the engine's UI clock, so the test decides exactly when the timer fires.
 */
#include <QPropertyAnimation>
#include <QTest>

#include "platform/async/fake_clock.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_scaffolds {

using namespace kestrix::platform;

namespace {

// Reads a color property, "color" by default, from any QObject.
QColor colorOf(QObject* object, const char* property = "color") { return object->property(property).value<QColor>(); }

}  // namespace

class TestScaffolds : public QObject {
  Q_OBJECT

 private slots:
  // Set before each test and cleared afterwards, so every navigator built in a test uses the fake
  // animator and none of it carries over to other tests.
  void init() { RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>()); }
  void cleanup() { RouteAnimator::setDefaultAnimator(nullptr); }

  void animatedBarFollowsVerticalScrollingOnly() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
ScrollNotificationListener {
    objectName: "outside"
    width: 400; height: 800
    property var heard: []
    onScrolled: (orientation, pixels) => heard.push(orientation === Qt.Vertical ? "v" : "h")
    AnimatedAppBarScaffold {
        objectName: "scaffold"
        anchors.fill: parent
        Flickable {
            objectName: "vertical"
            anchors.fill: parent
            contentHeight: 3000
            Column {
                Item { width: 1; height: 100 }
                Flickable { objectName: "nestedHorizontal"; width: 400; height: 100; contentWidth: 2000 }
                Loader { objectName: "later"; active: false; sourceComponent: Flickable { objectName: "lateVertical"; width: 400; height: 100; contentHeight: 900 } }
            }
        }
    }
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* scaffold = scene.find(QStringLiteral("scaffold"));
    auto* bar = scene.find(QStringLiteral("animatedAppBar"));
    auto* vertical = scene.find(QStringLiteral("vertical"));
    auto* horizontal = scene.find(QStringLiteral("nestedHorizontal"));
    QVERIFY(scaffold && bar && vertical && horizontal);
    // At offset 0 the bar starts fully transparent.
    QCOMPARE(colorOf(bar, "backgroundColor").alpha(), 0);

    // 30 is halfway to 60, so the scaffold's color is half purple with the channels truncated, the
    // same value the app bar color test expects.
    vertical->setProperty("contentY", 30.0);
    QCOMPARE(colorOf(scaffold, "appBarColor").rgba(), QColor(0x24, 0x1F, 0x6E, 0x7F).rgba());
    // Past 60 the color stays fully opaque purple.
    vertical->setProperty("contentY", 75.0);
    QCOMPARE(colorOf(bar, "backgroundColor").rgba(), QColor(0x48, 0x3F, 0xDD).rgba());
    // Overscroll above the top counts as the top and brings back transparency.
    vertical->setProperty("contentY", -40.0);
    QCOMPARE(colorOf(bar, "backgroundColor").alpha(), 0);

    // Horizontal scrolling passes the scaffold by and reaches the listener above it; the
    // vertical notifications stopped at the scaffold.
    horizontal->setProperty("contentX", 200.0);
    QCOMPARE(colorOf(bar, "backgroundColor").alpha(), 0);
    // Only the horizontal scroll reached the outer listener; the three vertical changes before it
    // were not passed up.
    QCOMPARE(scene.root()->property("heard").toStringList(), QStringList{"h"});

    // A scrollable that appears later is heard too.
    scene.find(QStringLiteral("later"))->setProperty("active", true);
    auto* late = scene.find(QStringLiteral("lateVertical"));
    QVERIFY(late);
    // The Flickable loaded after the scaffold was set up still drives the bar: 60 gives full
    // purple.
    late->setProperty("contentY", 60.0);
    QCOMPARE(colorOf(bar, "backgroundColor").rgba(), QColor(0x48, 0x3F, 0xDD).rgba());
  }

  void transparentAppBar() {
    KitScene scene(R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
Navigator {
    objectName: "navigator"
    width: 400; height: 800
    initialRoute: "home"
    routes: ({ home: page, second: page })
    Component {
        id: page
        Item {
            TransparentAppBar { objectName: "plainBar" }
            TransparentAppBar { objectName: "noBackBar"; backButtonVisible: false; text: "Title" }
        }
    }
}
)");
    auto* navigator = qobject_cast<Navigator*>(scene.root());
    QVERIFY2(navigator, qPrintable(scene.errors()));
    // Pushing a second page makes depth 2, so the bars on that page have a page to go back to.
    navigator->pushNamedPage(QStringLiteral("second"));
    QCOMPARE(navigator->depth(), 2);
    auto* page = navigator->currentRoute()->page();
    auto* plain = page->findChild<QQuickItem*>(QStringLiteral("plainBar"));
    auto* noBack = page->findChild<QQuickItem*>(QStringLiteral("noBackBar"));
    QVERIFY(plain && noBack);
    // A bar with no text set shows an empty title.
    QCOMPARE(plain->findChild<QQuickItem*>(QStringLiteral("appBarTitle"))->property("text").toString(), QString());
    QVERIFY(plain->findChild<QQuickItem*>(QStringLiteral("appBarBackButton"))->isVisible());
    QVERIFY(!noBack->findChild<QQuickItem*>(QStringLiteral("appBarBackButton"))->isVisible());
    QCOMPARE(noBack->findChild<QQuickItem*>(QStringLiteral("appBarTitle"))->property("text").toString(),
             QStringLiteral("Title"));
    // On the first page there is nothing to go back to.
    auto* firstPlain = navigator->findChildren<QQuickItem*>(QStringLiteral("plainBar")).first();
    // The first page is still a child of the navigator under the second page; its bar hides the
    // back button because depth there was 1.
    QVERIFY(!firstPlain->findChild<QQuickItem*>(QStringLiteral("appBarBackButton"))->isVisible());
  }

  void chatScaffoldBodyStartsAtTheInset() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    ChatScaffold { objectName: "top"; anchors.fill: parent; Item { objectName: "topBody" } }
    ChatScaffold { objectName: "inset"; anchors.fill: parent; topInset: 120; Item { objectName: "insetBody" } }
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    // Without an inset, the body starts at the scaffold's top.
    QCOMPARE(scene.find(QStringLiteral("topBody"))->mapToScene(QPointF()).y(), 0.0);
    // With a topInset of 120, the body starts 120 pixels down in the scene.
    QCOMPARE(scene.find(QStringLiteral("insetBody"))->mapToScene(QPointF()).y(), 120.0);
  }

  void loadingViewStyles_data() {
    QTest::addColumn<bool>("moduleThemes");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("spinner");
    // The base theme: primary #6200EE, primary container white.
    QTest::newRow("no loading style") << false << QColor::fromRgbF(0x62 / 255.0, 0, 0xEE / 255.0, 0.5) << QColor(Qt::white);
    QTest::newRow("the application's loading style") << true << QColor::fromRgbF(1, 1, 1, 0.5) << QColor(Qt::white);
  }

  void loadingViewStyles() {
    QFETCH(bool, moduleThemes);
    QFETCH(QColor, background);
    QFETCH(QColor, spinner);
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    KitTheme.moduleThemes: %1
    LoadingView { objectName: "loading" }
}
)").arg(moduleThemes ? "true" : "false").toUtf8());
    auto* loading = scene.find(QStringLiteral("loading"));
    QVERIFY2(loading, qPrintable(scene.errors()));
    // With no size given, the loading view fills its 400 x 800 parent.
    QCOMPARE(loading->size(), QSizeF(400, 800));
    QCOMPARE(colorOf(loading).rgba(), background.rgba());
    auto* spinnerItem = scene.find(QStringLiteral("loadingSpinner"));
    // The spinner has radius 24, so it spans 48 x 48.
    QCOMPARE(spinnerItem->property("radius").toDouble(), 24.0);
    QCOMPARE(colorOf(spinnerItem).rgba(), spinner.rgba());
    // The spinner's center, (24, 24) in its own coordinates, lands at the middle of the 400 x 800
    // scene.
    QCOMPARE(spinnerItem->mapToScene(QPointF(24, 24)), QPointF(200, 400));
  }

  // A list view whose header takes another height after the view laid it out keeps the
  // whole header in view while it stands at its start: a header text that takes more lines
  // once the list has its width (a page gets its size after it is made, a side at a time), or
  // a longer text; scrolled down, the rows in view stay where they are.
  void headerListViewKeepsItsStartInView_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("scrolledTo");
    QTest::newRow("the width arrives after the height") << "width" << 0.0;
    QTest::newRow("a longer text") << "longer" << 0.0;
    QTest::newRow("a longer text, scrolled down") << "longer" << 500.0;
  }
  void headerListViewKeepsItsStartInView() {
    QFETCH(QString, change);
    QFETCH(double, scrolledTo);
    KitScene scene;
    const bool created = scene.create(R"(
import QtQuick
import Kestrix.SharedUi
HeaderListView {
    objectName: "list"
    property string headerText: "One two three four five six seven eight nine ten eleven twelve"
    model: 20
    header: Text {
        objectName: "header"
        width: ListView.view.width
        wrapMode: Text.Wrap
        font.pixelSize: 20
        text: ListView.view.headerText
    }
    delegate: Rectangle { objectName: "row" + index; width: ListView.view.width; height: 100 }
}
)");
    QVERIFY2(created, qPrintable(scene.errors()));
    auto* list = qobject_cast<QQuickItem*>(scene.root());
    // The list lays itself out after each change, as between two frames.
    const auto layOut = [list] { QVERIFY(QMetaObject::invokeMethod(list, "forceLayout")); };
    // Height first and width later, with a layout pass after each, as a page gets its size one
    // side at a time after it is made.
    list->setHeight(400);
    layOut();
    // At width 120 the header text wraps onto more lines, so the header grows after the list has
    // already placed it.
    list->setWidth(change == "width" ? 120 : 400);
    layOut();
    if (scrolledTo > 0) list->setProperty("contentY", scrolledTo);
    // Tripling the text makes the header taller after the list has been scrolled to 500 in the
    // scrolled row.
    if (change == "longer") list->setProperty("headerText", list->property("headerText").toString().repeated(3));
    layOut();
    QQuickItem* header = scene.find(QStringLiteral("header"));
    // The rows are only meaningful if the header really takes more than one line.
    QVERIFY(header->property("lineCount").toInt() > 1);
    if (scrolledTo == 0) {
      // At the start, the header's top stays at the top of the view after it grows.
      QCOMPARE(header->mapToScene(QPointF()).y(), 0.0);
    } else {
      // Six rows of 100 come before row6, and after scrolling by 500 its top stays at 100, however
      // tall the header has become.
      QCOMPARE(scene.find(QStringLiteral("row6"))->mapToScene(QPointF()).y(), 6 * 100 - scrolledTo);
    }
  }

  // Twelve tiles of 100 in a list 400 high: the list scrolls 0..800.
  void scrollToExpansionTile_data() {
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("scheduled");
    QTest::addColumn<double>("contentY");
    // Tile 6 begins at 600, within the scroll range of 0 to 800, so it can reach the top of the
    // view.
    QTest::newRow("tile in the middle comes to the top") << "tile6" << true << 600.0;
    // Tile 10 begins at 1000, beyond 800, so the list stops at its end instead.
    QTest::newRow("tile near the end: as far as the list goes") << "tile10" << true << 800.0;
    // Tile 6 is taken out of the window while the timer waits, so nothing scrolls when it fires.
    QTest::newRow("tile that leaves the window during the wait") << "leaves" << true << 0.0;
    // An item that is not in any window schedules no timer; an empty tile passes a null item, with
    // the same result.
    QTest::newRow("tile in no window") << "outside" << false << 0.0;
    QTest::newRow("no tile") << "" << false << 0.0;
  }
  void scrollToExpansionTile() {
    QFETCH(QString, tile);
    QFETCH(bool, scheduled);
    QFETCH(double, contentY);
    kestrix::platform::FakeClock clock;
    KitScene scene;
    // Set before creation so the scene's scrolling helper waits on this fake clock rather than on
    // real time.
    kestrix::shared_ui::setUiClock(scene.engine(), &clock);
    const bool created = scene.create(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 400
    property Item outside: Item {}
    function open(tile) { KitScrolling.scrollToExpansionTile(tile) }
    Flickable {
        objectName: "list"
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            Repeater {
                model: 12
                Rectangle { objectName: "tile" + index; width: 400; height: 100 }
            }
        }
    }
}
)");
    QVERIFY2(created, qPrintable(scene.errors()));
    QQuickItem* list = scene.find(QStringLiteral("list"));
    QQuickItem* target = tile == "outside" ? scene.root()->property("outside").value<QQuickItem*>()
                         : tile == "leaves" ? scene.find(QStringLiteral("tile6"))
                                            : scene.find(tile);
    QVERIFY(tile.isEmpty() || target);
    QVERIFY(QMetaObject::invokeMethod(scene.root(), "open", Q_ARG(QVariant, QVariant::fromValue(target))));
    // Only a tile inside a window schedules the delayed scroll, and it schedules exactly one
    // timer.
    QCOMPARE(clock.pendingTimers(), scheduled ? 1 : 0);
    // 199 ms is one millisecond short of the delay, so the list has not moved yet.
    clock.advance(std::chrono::milliseconds(199));
    QCOMPARE(list->property("contentY").toDouble(), 0.0);
    // The tile is detached just before the timer fires, which is the case the "leaves" row tests.
    if (tile == "leaves") target->setParentItem(nullptr);
    clock.advance(std::chrono::milliseconds(1));
    // When no scroll is expected, no animation may have been created on the list either.
    if (contentY == 0.0) QVERIFY(list->findChildren<QPropertyAnimation*>().isEmpty());
    // QTRY_ because the scroll to the tile is animated over real time, after the fake clock has
    // fired the timer.
    QTRY_COMPARE(list->property("contentY").toDouble(), contentY);
  }
};

KESTRIX_GUI_TEST(TestScaffolds)

}  // namespace tst_scaffolds

#include "tst_scaffolds.moc"
