/*
 * Runs InitialFlow against a real Navigator, with throwaway QML page files named after the
 * screens. It checks that the stack holds one route named after the bloc's current status, and
 * that this route's page comes from the resolver. A second case checks what is left once the flow
 * is destroyed while the navigator stays.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "fake_account_repository.h"
#include "flow_fixture.h"
#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/app/initial_flow.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_error.h"
#include "platform/navigation/register_navigation_types.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/support/recording_route_observer.h"
#include "runner/test_registry.h"

namespace tst_initial_flow {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using kestrix::core::AuthStatus;

namespace {

// What a flow runs on: a navigator in an offscreen window, a signed-out account, no scan
// yet, the onboarding off.
struct FlowScene {
  // Members are built in declaration order: the resolver reads inputs, and the bloc reads account
  // and store, so these must stay declared first.
  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<Navigator> navigator;
  InMemorySnapshotStore store;
  FakeAccountRepository account;
  FlowInputs inputs;
  kestrix::core::FlowResolver resolver = inputs.resolver(false);
  AppBloc bloc{account, &store};

  // The Navigator comes from inline QML; if creation fails the pointer stays null and each test
  // stops on its QVERIFY.
  FlowScene() {
    QQmlComponent component(&engine);
    component.setData("import Kestrix.Navigation\nNavigator { objectName: \"flow\"; width: 390; height: 844 }",
                      QUrl("qrc:/tests/Flow.qml"));
    navigator.reset(qobject_cast<Navigator*>(component.create()));
    if (navigator) navigator->setParentItem(window.contentItem());
  }
};

}  // namespace

// The first-screen flow in a real navigator, offscreen.
class TestInitialFlow : public QObject {
  Q_OBJECT

  QTemporaryDir pagesDir_;
  QHash<QString, QUrl> pages_;

  // Writes a minimal page whose objectName is the screen name, so the tests can find it with
  // findChild, and returns the file's URL; the file lives as long as pagesDir_.
  QUrl page(const QString& name) {
    const QString path = pagesDir_.filePath(name + ".qml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("import QtQuick\nItem { objectName: \"" + name.toUtf8() + "\"; property var routeArguments }\n");
    return QUrl::fromLocalFile(path);
  }

 private slots:
  void initTestCase() {
    registerNavigationTypes();
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    for (const char* name : {"InAppOnboardingPage1", "LoginRootPage", "ProgressView", "ActivationFlowPage",
                             "DashboardRootPage"}) {
      pages_.insert(name, page(name));
    }
  }

  void stackAlwaysHoldsTheScreenOfTheCurrentStatus() {
    FlowScene scene;
    Navigator* navigator = scene.navigator.get();
    QVERIFY(navigator);
    InitialFlow flow(scene.bloc, scene.resolver, pages_);
    flow.attach(*navigator);
    // Signed out with onboarding off resolves to the login page.
    QTRY_COMPARE(navigator->routeNames(), QStringList{"unauthenticated"});
    QVERIFY(navigator->findChild<QQuickItem*>("LoginRootPage"));

    scene.account.report(AuthStatus::authenticated);
    QTRY_COMPARE(navigator->routeNames(), QStringList{"authenticated"});
    QTRY_VERIFY(navigator->findChild<QQuickItem*>("ActivationFlowPage"));

    scene.inputs.scanned = true;  // the resolver is asked again on the next build
    // Going through unauthenticated makes a fresh change, since reporting authenticated again
    // would be dropped as a repeat.
    scene.account.report(AuthStatus::unauthenticated);
    scene.account.report(AuthStatus::authenticated);
    QTRY_COMPARE(navigator->routeNames(), QStringList{"authenticated"});
    QTRY_VERIFY(navigator->findChild<QQuickItem*>("DashboardRootPage"));
  }

  // The navigator lives on after the flow (a rebuilt first page makes a new flow): its status
  // routes no longer build, its pages still pop, and the flow's observers hear nothing more.
  void navigatorOutlivesTheFlow() {
    FlowScene scene;
    Navigator* navigator = scene.navigator.get();
    QVERIFY(navigator);
    RecordingRouteObserver observer;
    auto flow = std::make_unique<InitialFlow>(scene.bloc, scene.resolver, pages_);
    flow->attach(*navigator, {&observer});
    QTRY_COMPARE(navigator->routeNames(), QStringList{"unauthenticated"});
    (void)navigator->pushNamed(QStringLiteral("authenticating"));
    QCOMPARE(navigator->routeNames(), QStringList({"unauthenticated", "authenticating"}));

    // Once the flow is gone, pushing a status route by name throws NavigationError, while pop
    // still removes the page pushed earlier.
    flow.reset();
    QVERIFY_THROWS_EXCEPTION(NavigationError, (void)navigator->pushNamed(QStringLiteral("authenticated")));
    QVERIFY(navigator->pop());
    // The bloc still moves to authenticated, but nothing rebuilds the stack, which keeps its one
    // route.
    scene.account.report(AuthStatus::authenticated);
    QTRY_COMPARE(scene.bloc.statusName(), QStringLiteral("authenticated"));
    QCOMPARE(navigator->routeNames(), QStringList{"unauthenticated"});
    // Only the two pushes made while the flow was attached are recorded; the pop after the reset
    // is not.
    QCOMPARE(observer.events, QStringList({"push unauthenticated (null)", "push authenticating (unauthenticated)"}));
  }
};

KESTRIX_GUI_TEST(TestInitialFlow)

}  // namespace tst_initial_flow

#include "tst_initial_flow.moc"
