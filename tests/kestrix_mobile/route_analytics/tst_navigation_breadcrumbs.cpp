/*
 * Checks that NavigationBreadcrumbs, attached as a navigator observer, leaves one crash-reporter
 * breadcrumb per history change. The test starts and installs a RecordingCrashReporter, then
 * pushes, pops and replaces the stack. It compares the breadcrumb texts in order, then detaches
 * the observer and uninstalls the reporter.
 */
#include <QTest>

#include "kestrix_mobile/route_analytics/navigation_breadcrumbs.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_scene.h"
#include "platform/navigation/navigator.h"
#include "runner/test_registry.h"

namespace tst_navigation_breadcrumbs {

using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

const QByteArray kScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
        routes: ({ home: page, details: page, ProgressView: page })
    }
    Component {
        id: page
        Rectangle { color: "white" }
    }
}
)";

}  // namespace

class TestNavigationBreadcrumbs : public QObject {
  Q_OBJECT

 private slots:
  void everyHistoryChangeLeavesABreadcrumb() {
    auto reporter = std::make_shared<RecordingCrashReporter>();
    // The reporter is started and awaited before it is installed.
    QCoro::waitFor(reporter->start({}));
    installCrashReporter(reporter);
    NavigationScene scene(kScene);
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    auto* navigator = scene.find<Navigator>("navigator");
    navigator->setAnimator(std::make_shared<FakeRouteAnimator>());
    NavigationBreadcrumbs breadcrumbs;
    navigator->addObserver(&breadcrumbs);

    (void)navigator->pushNamed("details");
    QVERIFY(navigator->pop());
    (void)navigator->pushNamedAndRemoveUntil("ProgressView", QString());

    // Each text reads "Navigation <event>: <route> (from <previous route>)"; a didRemove names
    // only the removed route.
    QTRY_COMPARE(reporter->breadcrumbs(),
                 (QList<std::optional<QString>>{
                     QStringLiteral("Navigation didPush: details (from home)"),
                     QStringLiteral("Navigation didPop: details (from home)"),
                     QStringLiteral("Navigation didPush: ProgressView (from home)"),
                     QStringLiteral("Navigation didRemove: home"),
                 }));
    // breadcrumbs is declared after the scene and so is destroyed first; removing it here leaves
    // the navigator no pointer to it.
    navigator->removeObserver(&breadcrumbs);
    installCrashReporter(nullptr);
  }
};

KESTRIX_GUI_TEST(TestNavigationBreadcrumbs)

}  // namespace tst_navigation_breadcrumbs

#include "tst_navigation_breadcrumbs.moc"
