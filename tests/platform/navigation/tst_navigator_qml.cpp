/*
 * Tests how QML pages and code find and drive navigators. Navigator::of and Navigation.of find the
 * nearest or outermost navigator of an item. Renewed page arguments reach the pages of nested
 * navigators. NavigatorRegistry tracks navigators by name, and a QML page opens a file route by
 * name, gets its result back through whenCompleted, and reads ScreenLayout values. Each test
 * builds its own NavigationScene, and init and cleanup install and clear a FakeRouteAnimator as
 * the default animator.
 */
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "navigation_scene.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/layout_helpers.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/navigation/screen_metrics.h"
#include "runner/test_registry.h"

namespace tst_navigator_qml {

using namespace kestrix::platform;

namespace {

// An outer navigator whose first page ("shell") holds an inner one (a tab's); every other
// route of both shows the tab's page, which reads its route arguments.
const QByteArray kNestedScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "outer"
        anchors.fill: parent
        initialRoute: "shell"
        routes: ({ shell: shellPage, page: tabPage })
    }
    Item { objectName: "outside" }
    Component {
        id: shellPage
        Item {
            objectName: "shell"
            Navigator {
                objectName: "inner"
                anchors.fill: parent
                initialRoute: "tab"
                routes: ({ tab: tabPage, page: tabPage })
            }
        }
    }
    Component {
        id: tabPage
        Item {
            id: tab
            objectName: "tab"
            property var routeArguments
            readonly property var nearest: Navigation.of(tab)
            readonly property var root: Navigation.of(tab, true)
            readonly property string word: routeArguments ? routeArguments.word : ""
            readonly property int number: routeArguments ? routeArguments.number : 0
            function open(word) { Navigation.of(tab).pushNamedPage("page", { word: word, number: 3 }) }
        }
    }
}
)";

// QString::arg puts the name in place of %1 inside the registryName string literal of the QML.
QByteArray registeredNavigator(const QString& name) {
  return QStringLiteral(R"(
import QtQuick
import Kestrix.Navigation
Item {
    Navigator { objectName: "navigator"; registryName: "%1" }
}
)").arg(name).toUtf8();
}

}  // namespace

class TestNavigatorQml : public QObject {
  Q_OBJECT

 private slots:
  void init() { RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>()); }
  void cleanup() { RouteAnimator::setDefaultAnimator(nullptr); }

  void nestedNavigatorsAnswerTheNearestOrTheRoot() {
    NavigationScene scene(kNestedScene);
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* outer = scene.find<Navigator>("outer");
    auto* inner = scene.find<Navigator>("inner");
    auto* tab = scene.find("tab");
    QVERIFY(outer && inner && tab);
    // From a tab page, the nearest navigator is "inner", and asking for the root gives "outer".
    QCOMPARE(Navigator::of(tab), inner);
    QCOMPARE(Navigator::of(tab, true), outer);
    // A navigator answers itself.
    QCOMPARE(Navigator::of(inner), inner);
    // The shell page belongs to "outer", which is also the root.
    QCOMPARE(Navigator::of(scene.find("shell")), outer);
    QCOMPARE(Navigator::of(scene.find("shell"), true), outer);
    // "outside" is a sibling of the navigator and lies in no route, so no navigator is found.
    QCOMPARE(Navigator::of(scene.find("outside")), nullptr);
    // QML pages find them while they are being created.
    QCOMPARE(tab->property("nearest").value<Navigator*>(), inner);
    QCOMPARE(tab->property("root").value<Navigator*>(), outer);
  }

  // A renewal hands the pages of a navigator and of the navigators inside its pages (pushed
  // from C++ or from QML) the values it replaces, each time from what the route was opened
  // with; the values it leaves alone stay.
  void pagesTakeRenewedArgumentsAcrossNestedNavigators() {
    NavigationScene scene(kNestedScene);
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* outer = scene.find<Navigator>("outer");
    auto* inner = scene.find<Navigator>("inner");
    QVERIFY(outer && inner);
    // Calls the tab page's open(), which pushes "page" on "inner" with word "hello" and number 3.
    QVERIFY(QMetaObject::invokeMethod(inner->currentRoute()->page(), "open", Q_ARG(QVariant, "hello")));
    // The page that open() just pushed is now the current page of "inner".
    QPointer<QQuickItem> fromQml = inner->currentRoute()->page();
    outer->pushNamed("page", QVariantMap{{"word", "hello"}, {"number", 7}});
    QPointer<QQuickItem> fromCpp = outer->currentRoute()->page();
    QCOMPARE(fromQml->property("word").toString(), "hello");

    // Builds a renewer that maps the value "hello" to the given word and returns nullopt for every
    // other value, leaving those values as they are.
    const auto renewHelloTo = [](const QString& word) {
      return [word](const QVariant& value) -> std::optional<QVariant> {
        if (value.toString() != "hello") return std::nullopt;
        return QVariant(word);
      };
    };
    // The second pass still finds "hello" even though the pages show "hallo", because each renewal
    // starts from the arguments the route was opened with.
    for (const QString word : {"hallo", "salut"}) {
      outer->renewPageArguments(renewHelloTo(word));
      QCOMPARE(fromCpp->property("word").toString(), word);
      // The numbers are not "hello", so they keep their own values: 7 for the page pushed from C++
      // and 3 for the page pushed from QML.
      QCOMPARE(fromCpp->property("number").toInt(), 7);
      QCOMPARE(fromQml->property("word").toString(), word);
      QCOMPARE(fromQml->property("number").toInt(), 3);
    }
    // A renewal changes only what the pages receive; the route's stored arguments keep the
    // original word.
    QCOMPARE(outer->currentRoute()->arguments().toMap().value("word"), QVariant("hello"));
  }

  void registryFindsLiveNavigatorsByName() {
    NavigatorRegistry& registry = NavigatorRegistry::global();
    Navigation navigation;
    // No navigator has been registered under this name yet.
    QCOMPARE(registry.find("dashboard"), nullptr);

    auto first = std::make_unique<NavigationScene>(registeredNavigator("dashboard"));
    QVERIFY2(first->root(), qPrintable(first->errors()));
    QCOMPARE(navigation.named("dashboard"), first->find<Navigator>("navigator"));
    QCOMPARE(navigation.named("missing"), nullptr);

    // A newer navigator under the same name wins, and the older one leaving keeps it.
    auto second = std::make_unique<NavigationScene>(registeredNavigator("dashboard"));
    auto* newer = second->find<Navigator>("navigator");
    QCOMPARE(registry.find("dashboard"), newer);
    // Destroying the older navigator does not clear the name that the newer one holds.
    first.reset();
    QCOMPARE(registry.find("dashboard"), newer);

    // Renaming frees the old name and registers the new one.
    newer->setRegistryName("other");
    QCOMPARE(registry.find("dashboard"), nullptr);
    QCOMPARE(registry.find("other"), newer);
    // A destroyed navigator leaves the registry.
    second.reset();
    QCOMPARE(registry.find("other"), nullptr);
  }

  void qmlPagesPushByNameAndReceiveTheResult() {
    // The page file is written to a temporary directory, and the scene URL points into that
    // directory, so the relative route "Details.qml" resolves to this file.
    QTemporaryDir dir;
    QFile details(dir.filePath("Details.qml"));
    QVERIFY(details.open(QIODevice::WriteOnly));
    details.write(R"(
import QtQuick
import Kestrix.Navigation
Item {
    id: details
    objectName: "details"
    property var routeArguments
    readonly property int shownId: routeArguments.id
    function close(result) { Navigation.of(details).pop(result) }
}
)");
    // Closing the file flushes it before the scene loads it.
    details.close();
    NavigationScene scene(R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: homePage, details: "Details.qml" })
    }
    Component {
        id: homePage
        Item {
            id: home
            objectName: "home"
            property var received: "nothing"
            property string error
            readonly property real bottomPadding: ScreenLayout.bottomPadding
            readonly property real bottomSpace: ScreenLayout.bottomSpace
            function openDetails(id) {
                const route = Navigation.of(home).pushNamedPage("details", { id: id })
                route.whenCompleted(home, function(result) { home.received = result })
                // A listener whose owner has gone is not called.
                const owner = Qt.createQmlObject("import QtQml; QtObject {}", home)
                route.whenCompleted(owner, function() { home.received = "from a gone owner" })
                owner.destroy()
            }
            function openMissing() {
                try { Navigation.of(home).pushNamedPage("missing") } catch (e) { home.error = e.message }
            }
        }
    }
}
)", QUrl::fromLocalFile(dir.filePath("Scene.qml")));
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* navigator = scene.find<Navigator>("navigator");
    auto* home = scene.find("home");
    QVERIFY(navigator && home);
    // The QML ScreenLayout.bottomPadding equals the C++ bottomPadding().
    QCOMPARE(home->property("bottomPadding").toDouble(), bottomPadding());
    // The room under a page's lowest control follows the insets (a phone turned).
    const QMarginsF insets = ScreenMetrics::instance().safeAreaInsets();
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, 34));
    // With a bottom inset of 34, bottomSpace is the inset itself; with none, it falls back to 24.
    QCOMPARE(home->property("bottomSpace").toDouble(), 34.0);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, 0));
    QCOMPARE(home->property("bottomSpace").toDouble(), 24.0);
    ScreenMetrics::instance().setSafeAreaInsets(insets);

    // openDetails(5) pushes "details" with id 5 and adds two whenCompleted listeners, then
    // schedules the second listener's owner for destruction.
    QVERIFY(QMetaObject::invokeMethod(home, "openDetails", Q_ARG(QVariant, 5)));
    QCOMPARE(navigator->routeNames(), (QStringList{"home", "details"}));
    auto* page = scene.find("details");
    QVERIFY(page);
    QCOMPARE(page->property("shownId").toInt(), 5);

    // The page closes itself from its own function; it goes only after that call returns.
    NavigationScene::deleteLaterNow();
    QVERIFY(QMetaObject::invokeMethod(page, "close", Q_ARG(QVariant, "picked")));
    QCOMPARE(navigator->routeNames(), QStringList{"home"});
    // Only the listener whose owner still exists ran; otherwise "received" would read "from a gone
    // owner".
    QCOMPARE(home->property("received"), QVariant("picked"));

    QVERIFY(QMetaObject::invokeMethod(home, "openMissing"));
    // The NavigationError for the unknown route reaches the JS catch as an error whose message
    // names the route.
    QVERIFY2(home->property("error").toString().contains("Unknown route \"missing\""),
             qPrintable(home->property("error").toString()));
    QCOMPARE(navigator->routeNames(), QStringList{"home"});
  }
};

KESTRIX_GUI_TEST(TestNavigatorQml)

}  // namespace tst_navigator_qml

#include "tst_navigator_qml.moc"
