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
#include "platform/navigation/register_navigation_types.h"
#include "platform/state/in_memory_snapshot_store.h"

using namespace kestrix::mobile;
using namespace kestrix::platform;
using kestrix::core::AuthStatus;

// The first-screen flow in a real navigator, offscreen.
class TestInitialFlow : public QObject {
  Q_OBJECT

  QTemporaryDir pagesDir_;
  QHash<QString, QUrl> pages_;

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
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData("import Kestrix.Navigation\nNavigator { objectName: \"flow\"; width: 390; height: 844 }",
                      QUrl("qrc:/tests/Flow.qml"));
    std::unique_ptr<Navigator> navigator(qobject_cast<Navigator*>(component.create()));
    QVERIFY2(navigator, qPrintable(component.errorString()));
    navigator->setParentItem(window.contentItem());

    InMemorySnapshotStore store;
    FakeAccountRepository account;
    FlowInputs inputs;
    const auto resolver = inputs.resolver(false);
    AppBloc bloc(account, &store);
    InitialFlow flow(bloc, resolver, pages_);
    flow.attach(*navigator);
    QTRY_COMPARE(navigator->routeNames(), QStringList{"unauthenticated"});
    QVERIFY(navigator->findChild<QQuickItem*>("LoginRootPage"));

    account.report(AuthStatus::authenticated);
    QTRY_COMPARE(navigator->routeNames(), QStringList{"authenticated"});
    QTRY_VERIFY(navigator->findChild<QQuickItem*>("ActivationFlowPage"));

    inputs.scanned = true;  // the resolver is asked again on the next build
    account.report(AuthStatus::unauthenticated);
    account.report(AuthStatus::authenticated);
    QTRY_COMPARE(navigator->routeNames(), QStringList{"authenticated"});
    QTRY_VERIFY(navigator->findChild<QQuickItem*>("DashboardRootPage"));
  }
};

QTEST_MAIN(TestInitialFlow)
#include "tst_initial_flow.moc"
