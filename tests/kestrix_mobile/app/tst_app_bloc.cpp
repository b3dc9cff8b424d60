/*
 * Tests how the app bloc's first screen and status follow the account repository. firstScreenFor
 * is checked as a pure mapping from a status and the resolver's answers to a page name and its
 * arguments. The other cases build an AppBloc over the fake repository and an in-memory snapshot
 * store. The bloc restores its last status from the store when it is constructed, then takes
 * whatever the repository reports and writes it back to the store.
 */
#include <QSignalSpy>
#include <QTest>

#include "fake_account_repository.h"
#include "flow_fixture.h"
#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/app/first_screen.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/support/recorded_failures.h"
#include "runner/test_registry.h"

namespace tst_app_bloc {

using namespace kestrix::mobile;
using kestrix::core::AuthStatus;
using kestrix::platform::InMemorySnapshotStore;

class TestAppBloc : public QObject {
  Q_OBJECT

 private slots:
  void firstScreenFollowsStatusAndResolver_data() {
    QTest::addColumn<AuthStatus>("status");
    QTest::addColumn<bool>("inAppFlow");
    QTest::addColumn<bool>("organic");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("arguments");
    // Arguments of the login page, used by the one row that lands there.
    const QVariantMap login{{"isSignUp", false}, {"automaticallyImplyLeading", false}, {"isSignUpFooterVisible", true}};
    // With onboarding on, organic installs see the login button on the first onboarding page and
    // campaign installs do not.
    QTest::newRow("signed out, onboarding, organic")
        << AuthStatus::unauthenticated << true << true << false << "InAppOnboardingPage1"
        << QVariantMap{{"isLoginButtonVisible", true}};
    QTest::newRow("signed out, onboarding, campaign")
        << AuthStatus::unauthenticated << true << false << false << "InAppOnboardingPage1"
        << QVariantMap{{"isLoginButtonVisible", false}};
    QTest::newRow("signed out, no onboarding") << AuthStatus::unauthenticated << false << true << false
                                               << "LoginRootPage" << login;
    // The authenticating and deleting rows show the progress view whatever the flow flags say.
    QTest::newRow("signing in") << AuthStatus::authenticating << true << true << true << "ProgressView" << QVariantMap{};
    QTest::newRow("signed in, never scanned")
        << AuthStatus::authenticated << true << true << false << "ActivationFlowPage" << QVariantMap{};
    QTest::newRow("signed in, scanned") << AuthStatus::authenticated << false << true << true << "DashboardRootPage"
                                        << QVariantMap{};
    QTest::newRow("deleting") << AuthStatus::deletingAccount << true << true << false << "ProgressView" << QVariantMap{};
  }

  void firstScreenFollowsStatusAndResolver() {
    QFETCH(AuthStatus, status);
    QFETCH(bool, inAppFlow);
    QFETCH(bool, organic);
    QFETCH(bool, scanned);
    QFETCH(QString, page);
    QFETCH(QVariantMap, arguments);
    FlowInputs inputs;
    inputs.organic = organic;
    inputs.scanned = scanned;
    const FirstScreen screen = firstScreenFor(status, inputs.resolver(inAppFlow));
    QCOMPARE(screen.page, page);
    QCOMPARE(screen.arguments, arguments);
  }

  void freshInstallStartsSignedOutAndFollowsTheRepository() {
    InMemorySnapshotStore store;
    FakeAccountRepository account;
    AppBloc bloc(account, &store);
    QCOMPARE(bloc.statusName(), QStringLiteral("unauthenticated"));
    // Attached after construction, so only changes caused by report() are counted.
    QSignalSpy changes(&bloc, &kestrix::platform::StateHolder::stateChanged);
    account.report(AuthStatus::authenticated);
    QTRY_COMPARE(bloc.state().status, AuthStatus::authenticated);
    account.report(AuthStatus::authenticated);  // a repeat emits nothing
    // Gives a late change time to arrive before the count is taken; a count of one means the
    // repeat was dropped.
    QTest::qWait(10);
    QCOMPARE(changes.count(), 1);
    // An authenticated status is stored as index 2, the form the next test reads back.
    QCOMPARE(store.read("AppBloc").value_or(""), QStringLiteral(R"({"statusIndex":2})"));
  }

  // The stored status is read in the constructor, so the bloc shows it before the fake's
  // unauthenticated status is delivered; QTRY then waits for that delivery.
  void snapshotIsShownBeforeTheRepositoryAnswers() {
    InMemorySnapshotStore store;
    QCoro::waitFor(store.write("AppBloc", R"({"statusIndex":2})"));
    FakeAccountRepository account;  // reports unauthenticated once listened to
    AppBloc bloc(account, &store);
    QCOMPARE(bloc.state().status, AuthStatus::authenticated);
    QTRY_COMPARE(bloc.state().status, AuthStatus::unauthenticated);
  }

  void unreadableSnapshotIsReportedAndKeepsSignedOut_data() {
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<QString>("problem");
    // Indices run 0-3, so 4 is rejected; a missing statusIndex fails the same integer check as
    // 1.5.
    QTest::newRow("index outside") << R"({"statusIndex":4})" << "statusIndex is outside 0-3";
    QTest::newRow("not an integer") << R"({"statusIndex":1.5})" << "statusIndex is not an integer";
    QTest::newRow("missing") << R"({"status":2})" << "statusIndex is not an integer";
  }

  void unreadableSnapshotIsReportedAndKeepsSignedOut() {
    QFETCH(QString, snapshot);
    QFETCH(QString, problem);
    InMemorySnapshotStore store;
    QCoro::waitFor(store.write("AppBloc", snapshot));
    // Created before the bloc, so the failure logged during the bloc's restore is recorded.
    kestrix::testing::RecordedFailures failures;
    FakeAccountRepository account;
    AppBloc bloc(account, &store);
    QCOMPARE(failures.lines(), QStringList{"snapshot restore of AppBloc: " + problem});
    QCOMPARE(bloc.state().status, AuthStatus::unauthenticated);
  }

  // After close() the repository is disposed, and a later report leaves the status at its initial
  // unauthenticated value.
  void closingDisposesTheRepository() {
    InMemorySnapshotStore store;
    FakeAccountRepository account;
    AppBloc bloc(account, &store);
    bloc.close();
    QVERIFY(account.disposed);
    account.report(AuthStatus::authenticated);
    QTest::qWait(10);
    QCOMPARE(bloc.state().status, AuthStatus::unauthenticated);
  }
};

KESTRIX_CORE_TEST(TestAppBloc)

}  // namespace tst_app_bloc

#include "tst_app_bloc.moc"
