#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "navigation_scene.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_error.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/navigation/system_back.h"
#include "runner/test_registry.h"

namespace tst_system_back {

using namespace kestrix::platform;

namespace {

// The App's shape: a root navigator whose first page holds an inner navigator (the
// dashboard's), whose pages open on the inner one while dialogs go on the root one.
const QByteArray kScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    id: scene
    property Component page: page
    property Component sheetPage: sheetPage
    // Which of a sheet page's surfaces back dismissed, in order.
    property string dismissed: ""
    width: 400; height: 800
    Navigator {
        objectName: "root"
        anchors.fill: parent
        initialRoute: "shell"
        routes: ({ shell: shellPage })
    }
    Component {
        id: shellPage
        Item {
            Navigator {
                objectName: "inner"
                anchors.fill: parent
                initialRoute: "home"
                routes: ({ home: page, details: page })
            }
        }
    }
    Component {
        id: page
        Rectangle { property var routeArguments; color: "white" }
    }
    // A page with two surfaces of its own (sheets on its bottom edge), each an entry of its
    // route's local history while it shows.
    Component {
        id: sheetPage
        Rectangle {
            id: sheets
            objectName: "sheets"
            property var routeArguments
            property bool first: !!routeArguments && routeArguments.first === true
            property bool second: false
            LocalHistoryEntry { active: sheets.first; onDismissed: { sheets.first = false; scene.dismissed += "1" } }
            LocalHistoryEntry { active: sheets.second; onDismissed: { sheets.second = false; scene.dismissed += "2" } }
        }
    }
}
)";

// A see-through route over a barrier, as the kit's dialogs, sheets and blocking page are.
std::unique_ptr<Route> surface(const QString& name, QQmlComponent* page, bool dismissible) {
  Route::Options options;
  options.opaque = false;
  options.barrierColor = QColor(0, 0, 0, 138);
  options.barrierDismissible = dismissible;
  return std::make_unique<Route>(RouteSettings{name, {}}, page, options);
}

// What SystemBack::goBack throws, or an empty string when it goes back.
QString backError(QQuickItem& root) {
  try {
    SystemBack::goBack(root);
    return {};
  } catch (const NavigationError& error) {
    return QString::fromUtf8(error.what());
  }
}

}  // namespace

class TestSystemBack : public QObject {
  Q_OBJECT

  std::unique_ptr<NavigationScene> scene_;
  Navigator* root_ = nullptr;
  Navigator* inner_ = nullptr;

  QQmlComponent* page(const char* name = "page") const {
    return qobject_cast<QQmlComponent*>(scene_->root()->property(name).value<QObject*>());
  }

 private slots:
  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    scene_ = std::make_unique<NavigationScene>(kScene);
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    root_ = scene_->find<Navigator>("root");
    inner_ = scene_->find<Navigator>("inner");
    QVERIFY(root_ && inner_);
  }

  void cleanup() {
    scene_.reset();
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // A dialog on the root navigator is drawn above every page of the inner one, even one
  // pushed after it: back dismisses it without a result and leaves that page, then pops it.
  void backClosesTheDialogAboveTheInnerPageFirst() {
    auto dialog = root_->push(surface("popup", page(), true));
    inner_->pushNamed("details");
    QCOMPARE(SystemBack::topmostRoute(*scene_->root())->name(), "popup");

    QCOMPARE(backError(*scene_->root()), QString());
    QCOMPARE(root_->routeNames(), QStringList{"shell"});
    QCOMPARE(inner_->routeNames(), (QStringList{"home", "details"}));
    QCOMPARE(QCoro::waitFor(std::move(dialog)), QVariant());

    QCOMPARE(SystemBack::topmostRoute(*scene_->root())->name(), "details");
    QCOMPARE(backError(*scene_->root()), QString());
    QCOMPARE(inner_->routeNames(), QStringList{"home"});
    QCOMPARE(backError(*scene_->root()), "Nothing to go back from");
    QCOMPARE(root_->routeNames(), QStringList{"shell"});
  }

  // A bar in a navigator's overlay layer is drawn above that navigator's routes: back closes
  // it as its close button would and leaves the page beneath it. A dialog of the root
  // navigator shown after the bar is above it and closes first.
  void backClosesTheBarOnTopBeforeThePageBeneath_data() {
    QTest::addColumn<bool>("dialogAbove");
    QTest::newRow("bar over the page") << false;
    QTest::newRow("dialog over the bar") << true;
  }

  void backClosesTheBarOnTopBeforeThePageBeneath() {
    QFETCH(bool, dialogAbove);
    QTemporaryDir dir;
    QFile file(dir.filePath("Bar.qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nRectangle { width: 200; height: 64 }\n");
    file.close();
    inner_->pushNamed("details");
    QPointer<QQuickItem> bar = inner_->showOverlay(QUrl::fromLocalFile(file.fileName()));
    QVERIFY(bar);
    if (dialogAbove) {
      auto dialog = root_->push(surface("popup", page(), true));
      QCOMPARE(backError(*scene_->root()), QString());
      QCOMPARE(root_->routeNames(), QStringList{"shell"});
      QVERIFY(inner_->showsOverlay(bar));
    }

    QCOMPARE(backError(*scene_->root()), QString());
    QVERIFY(!inner_->showsOverlay(bar));
    QCOMPARE(inner_->routeNames(), (QStringList{"home", "details"}));
    QCOMPARE(backError(*scene_->root()), QString());
    QCOMPARE(inner_->routeNames(), QStringList{"home"});
  }

  // A surface drawn inside a page (an entry of its route's local history) is closed by back
  // before the page, the newest first, and the page stays; one its page hid is not there.
  // A dialog above the page closes before it; on a navigator's last route the surface still
  // closes first. Steps: "push" (the page with surfaces on the inner navigator), "push
  // shown" (its first surface showing from the start), "only" (it as the inner navigator's
  // only route), "show first", "show second", "hide first", "dialog"; then the state after
  // each back: root routes / inner routes / dismissed.
  void backClosesTheSurfacesInsideThePageFirst_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("afterEachBack");
    QTest::newRow("a sheet over its page")
        << QStringList{"push", "show first"}
        << QStringList{"shell / home,sheets / 1", "shell / home / 1"};
    QTest::newRow("a sheet shown from the start")
        << QStringList{"push shown"} << QStringList{"shell / home,sheets / 1", "shell / home / 1"};
    QTest::newRow("the newest sheet first")
        << QStringList{"push", "show first", "show second"}
        << QStringList{"shell / home,sheets / 2", "shell / home,sheets / 21", "shell / home / 21"};
    QTest::newRow("a sheet its page hid")
        << QStringList{"push", "show first", "hide first"} << QStringList{"shell / home / "};
    QTest::newRow("a dialog above the page's sheet")
        << QStringList{"push", "show first", "dialog"}
        << QStringList{"shell / home,sheets / ", "shell / home,sheets / 1", "shell / home / 1"};
    QTest::newRow("a sheet on the navigator's last route")
        << QStringList{"only", "show first"}
        << QStringList{"shell / sheets / 1", "shell / sheets / 1 ! Nothing to go back from"};
  }

  void backClosesTheSurfacesInsideThePageFirst() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, afterEachBack);
    for (const QString& step : steps) {
      QQuickItem* sheets = scene_->find("sheets");
      if (step.startsWith("push")) {
        inner_->push(getRoute(page("sheetPage"), "sheets", QVariantMap{{"first", step.endsWith("shown")}}));
      } else if (step == "only") {
        inner_->pushAndRemoveAll(getRoute(page("sheetPage"), "sheets"));
      } else if (step == "dialog") {
        root_->push(surface("popup", page(), true));
      } else {
        sheets->setProperty(step.section(' ', 1).toLatin1(), step.startsWith("show"));
      }
    }
    for (const QString& expected : afterEachBack) {
      const QString error = backError(*scene_->root());
      QString state = root_->routeNames().join(',') + " / " + inner_->routeNames().join(',') + " / " +
                      scene_->root()->property("dismissed").toString();
      if (!error.isEmpty()) state += " ! " + error;
      QCOMPARE(state, expected);
    }
  }

  // What cannot be closed by back is named, and neither it nor the page beneath it moves.
  void backNamesTheSurfaceThatCannotBeClosed_data() {
    QTest::addColumn<bool>("onRoot");
    QTest::addColumn<bool>("dismissible");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<QString>("error");
    QTest::newRow("blocking surface") << true << false << false << "Route \"blocking\" cannot be dismissed";
    QTest::newRow("dialog refusing") << true << true << true << "Route \"blocking\" refuses to go back";
    QTest::newRow("inner page refusing") << false << true << true << "Route \"blocking\" refuses to go back";
  }

  void backNamesTheSurfaceThatCannotBeClosed() {
    QFETCH(bool, onRoot);
    QFETCH(bool, dismissible);
    QFETCH(bool, refuses);
    QFETCH(QString, error);
    inner_->pushNamed("details");
    std::unique_ptr<Route> route = onRoot ? surface("blocking", page(), dismissible) : getRoute(page(), "blocking");
    if (refuses) route->setWillPop([] { return false; });
    Navigator* navigator = onRoot ? root_ : inner_;
    navigator->push(std::move(route));

    QCOMPARE(backError(*scene_->root()), error);
    QCOMPARE(navigator->currentRouteName(), "blocking");
    QCOMPARE(inner_->routeNames(), onRoot ? QStringList({"home", "details"}) : QStringList({"home", "details", "blocking"}));
  }
};

KESTRIX_GUI_TEST(TestSystemBack)

}  // namespace tst_system_back

#include "tst_system_back.moc"
